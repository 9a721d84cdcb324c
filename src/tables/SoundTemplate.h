#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// What a sound key such as "Common:button" plays.
struct SoundTemplate : TemplateTable<SoundTemplate> {
    std::string key;
    std::string PlayMode = "NoRepetitionRandom";
    /// A clip under "Audio/", or several joined by ":" to pick from.
    std::string Name;
    /// Seconds.
    float Delay = 0;
    bool IsLoop = false;
    float Volume = 1;

    static std::vector<SoundTemplate> Rows();
};

}  // namespace fw
