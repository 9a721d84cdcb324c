#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The clip that worn wings play, by the clip of the pony's body.
struct WingsAniMappingTemplate : TemplateTable<WingsAniMappingTemplate> {
    std::string key;
    std::string WingsAnimation;

    static std::vector<WingsAniMappingTemplate> Rows();
};

}  // namespace fw
