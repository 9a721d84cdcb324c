/*
 * Translates pages to names and back through one table whose index is the page's number.
 */
#include "core/basics/GameEnums.h"

#include <algorithm>
#include <array>

namespace fw {
namespace {

// The order has to match PageNumber: P001 is 3, and entry 3 is "P001". An entry out of step would
// shift the names used in saved keys.
constexpr std::array<std::string_view, 10> kPageNames = {"TitleCg", "Select", "Main", "P001",    "P002",
                                                         "P003",    "P004",   "P005", "DressUp", "None"};

}  // namespace

std::string_view PageName(PageNumber page) {
    // at() throws std::out_of_range for a number beyond the table.
    return kPageNames.at(static_cast<std::size_t>(page));
}

std::optional<PageNumber> ParsePageNumber(std::string_view name) {
    const auto found = std::ranges::find(kPageNames, name);
    if (found == kPageNames.end()) return std::nullopt;
    return static_cast<PageNumber>(found - kPageNames.begin());
}

}  // namespace fw
