#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The obstacles of a flying course, with the clip that the pony plays on meeting each.
struct P008ObstacleTemplate : TemplateTable<P008ObstacleTemplate> {
    std::string key;
    std::string NodeTemplatePath;
    std::string PonyAni;
    int Type = 0;

    static std::vector<P008ObstacleTemplate> Rows();
};

}  // namespace fw
