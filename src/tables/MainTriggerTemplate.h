#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// What the pony can pick up while it flies over the castle world.
struct MainTriggerTemplate : TemplateTable<MainTriggerTemplate> {
    std::string key;
    std::string NodeTemplatePath;
    /// Shown when the pickup is collected.
    std::string ParticleEffect = "Step";
    /// 1 sugar, 2 gem, 3 white cloud, 4 dark cloud.
    int type = 1;

    static std::vector<MainTriggerTemplate> Rows();
};

}  // namespace fw
