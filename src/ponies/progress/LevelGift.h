#pragma once

#include <string>

namespace fw {

struct PlayerLevelTemplate;

/// What reaching a level brings: the first of a building, a dress and gems that its row names.
struct LevelGift {
    enum class Kind { None, Building, Dress, Gems };

    /// No gift for a null row.
    static LevelGift Of(const PlayerLevelTemplate* row);
    /// The sprite of the building or the dress; otherwise empty.
    std::string Icon() const;

    Kind Is = Kind::None;
    /// The item's key, or the number of gems.
    int Value = 0;
};

/// What a climb over several levels brings: the gift of every level passed, the last one included.
struct LevelGifts {
    /// The levels above `from` up to `to`; nothing when `to` is not above `from`.
    static LevelGifts Between(int pony, int from, int to);

    /// The gift of the level reached; when that is gems, the gems of the whole climb.
    LevelGift Shown() const;

    /// Of all the levels passed.
    int Gems = 0;
    bool HasBuilding = false;
    bool HasDress = false;
    LevelGift Last;
};

}  // namespace fw
