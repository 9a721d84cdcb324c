/*
 * Reads gifts from the level table: one row becomes one gift, and a climb becomes running totals
 * beside the gift of its last level. Nothing is paid here.
 */
#include "ponies/progress/LevelGift.h"

#include "core/progress/Sums.h"
#include "tables/BuildingTemplate.h"
#include "tables/DressupTemplate.h"
#include "tables/PlayerLevelTemplate.h"

namespace fw {

LevelGift LevelGift::Of(const PlayerLevelTemplate* row) {
    if (!row) return {};
    if (row->BuildRewards != 0) return {Kind::Building, row->BuildRewards};
    if (row->DressRewards != 0) return {Kind::Dress, row->DressRewards};
    if (row->CoinRewards != 0) return {Kind::Gems, row->CoinRewards};
    return {};
}

// A climb from 2 to 5 reads the rows of 3, 4 and 5. If they name 10 gems, a dress and 20 gems,
// Gems ends at 30, HasDress is true and Last holds 20, for which Shown gives 30.
LevelGifts LevelGifts::Between(int pony, int from, int to) {
    LevelGifts gifts;
    for (int level = from + 1; level <= to; ++level) {
        gifts.Last = LevelGift::Of(PlayerLevelTemplate::Tem(pony, level));
        if (gifts.Last.Is == LevelGift::Kind::Gems) gifts.Gems = SaturatedSum(gifts.Gems, gifts.Last.Value);
        gifts.HasBuilding |= gifts.Last.Is == LevelGift::Kind::Building;
        gifts.HasDress |= gifts.Last.Is == LevelGift::Kind::Dress;
    }
    return gifts;
}

LevelGift LevelGifts::Shown() const {
    return Last.Is == LevelGift::Kind::Gems ? LevelGift{LevelGift::Kind::Gems, Gems} : Last;
}

std::string LevelGift::Icon() const {
    const auto iconOf = [](const auto* row) { return row ? row->Icon : std::string(); };
    if (Is == Kind::Building) return iconOf(BuildingTemplate::Tem(Value));
    return Is == Kind::Dress ? iconOf(DressupTemplate::Tem(Value)) : std::string();
}

}  // namespace fw
