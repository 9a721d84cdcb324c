#pragma once

#include "tables/LocationDressUp.h"
#include "tables/TemplateTable.h"

namespace fw {

/// What a pony wears where no dress is put on, keyed by pony and place.
struct DefaultDressupTemplate : TemplateTable<DefaultDressupTemplate> {
    std::string key;
    /// As in DressupTemplate; empty for nothing.
    std::string ResName;
    /// Not always the dress that ResName shows, so do not look the default up by it.
    std::string DressKey;
    std::string LocationAdjust;

    static std::vector<DefaultDressupTemplate> Rows();
};

}  // namespace fw
