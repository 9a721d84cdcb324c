#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The small games of the entry ring, in the ring's order. The key also names the game's page and scene.
struct GameTemplate : TemplateTable<GameTemplate> {
    std::string key;
    std::string EnableIcon;
    std::string DisableIcon;
    std::string StoryScene;
    /// The game that has to be completed first; empty for none.
    std::string PreGame;
    bool IsAchievement = true;
    int AchievementTimes = 0;
    int Exp = 0;
    int LimitLevel = 0;
    /// The text id of the game's name.
    int NameId = 0;

    static std::vector<GameTemplate> Rows();
};

}  // namespace fw
