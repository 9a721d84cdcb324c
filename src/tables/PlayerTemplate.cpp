/*
 * Builds the eight ponies 1001 to 1008, numbering model and key alike: 1003 uses "CH_03". Icon and
 * Jump stay empty.
 */
#include "tables/PlayerTemplate.h"

namespace fw {

std::vector<PlayerTemplate> PlayerTemplate::Rows() {
    constexpr int kPonies = 8;
    std::vector<PlayerTemplate> rows;
    for (int number = 1; number <= kPonies; ++number) {
        rows.push_back(
            {.key = std::to_string(1000 + number),
             .NodeTemplatePathName = fmt::format("Entities/Characters/NodeTemplate/CH_{:02}", number)});
    }
    return rows;
}

}  // namespace fw
