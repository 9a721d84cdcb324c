#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The English texts by id. Readers go through GameManager::GetString.
struct StringsEnTemplate : TemplateTable<StringsEnTemplate> {
    std::string key;
    std::string text;

    static std::vector<StringsEnTemplate> Rows();
};

/// The Chinese texts by id. Readers go through GameManager::GetString.
struct StringsCnTemplate : TemplateTable<StringsCnTemplate> {
    std::string key;
    std::string text;

    static std::vector<StringsCnTemplate> Rows();
};

}  // namespace fw
