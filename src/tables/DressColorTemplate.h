#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The eight sectors of the hue wheel, keyed 0 to 7.
struct DressColorTemplate : TemplateTable<DressColorTemplate> {
    std::string key;
    /// Degrees, or -1 for untinted.
    int HUE = -1;

    static std::vector<DressColorTemplate> Rows();
};

}  // namespace fw
