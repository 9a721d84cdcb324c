#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// A second list of dresses, keyed by group and number.
struct DressUpCopyTemplate : TemplateTable<DressUpCopyTemplate> {
    std::string key;
    std::string Icon;
    std::string UnopenIcon = "GiftBox_02";
    std::string DogIcon = "GiftBox_02";
    std::string NodeTemplateName;
    std::string DressEeffect;
    int DressType = 0;
    std::string LocationName;
    std::string Description = "Description～～～～～～";
    bool IsOpened = true;
    bool IsGetByGift = false;

    static std::vector<DressUpCopyTemplate> Rows();
};

}  // namespace fw
