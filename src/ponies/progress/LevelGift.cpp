#include "ponies/progress/LevelGift.h"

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

std::string LevelGift::Icon() const {
    const auto iconOf = [](const auto* row) { return row ? row->Icon : std::string(); };
    if (Is == Kind::Building) return iconOf(BuildingTemplate::Tem(Value));
    return Is == Kind::Dress ? iconOf(DressupTemplate::Tem(Value)) : std::string();
}

}  // namespace fw
