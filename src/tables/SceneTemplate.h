#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// Scene names by the saved scene id.
struct SceneTemplate : TemplateTable<SceneTemplate> {
    std::string key;
    std::string EnableIcon;
    std::string DisableIcon;
    std::string SceneName;
    bool IsAchievement = true;
    int AchievementTimes = 0;

    static std::vector<SceneTemplate> Rows();
};

}  // namespace fw
