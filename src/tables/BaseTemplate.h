#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// Portraits and models of the first four ponies.
struct BaseTemplate : TemplateTable<BaseTemplate> {
    std::string key;
    std::string Icon;
    std::string NodeTemplatePathName;

    static std::vector<BaseTemplate> Rows();
};

}  // namespace fw
