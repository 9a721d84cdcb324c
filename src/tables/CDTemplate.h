#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The cooldowns.
struct CDTemplate : TemplateTable<CDTemplate> {
    std::string key;
    /// Seconds.
    int Time = 0;

    static std::vector<CDTemplate> Rows();
};

}  // namespace fw
