#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The levels of each pony, keyed by pony and level, and what reaching each one brings.
struct PlayerLevelTemplate : TemplateTable<PlayerLevelTemplate> {
    std::string key;
    /// The level's experience runs from MinExp up to, not including, MaxExp. The next may start higher.
    int MinExp = 0;
    int MaxExp = 0;
    float Scale = 1;
    /// A building id, or 0.
    int BuildRewards = 0;
    /// A dress id, or 0.
    int DressRewards = 0;
    /// Gems.
    int CoinRewards = 0;
    int Blood = 100;

    /// The second part of the key.
    int Level() const;

    static std::vector<PlayerLevelTemplate> Rows();
};

}  // namespace fw
