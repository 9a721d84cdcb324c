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

}  // namespace fw
