/*
 * Builds the hue rows, keyed by position in the list: "0" is -1 and "1" is 279, so reordering the
 * hues changes what each key means.
 */
#include "tables/DressColorTemplate.h"

namespace fw {

std::vector<DressColorTemplate> DressColorTemplate::Rows() {
    std::vector<DressColorTemplate> rows;
    for (const int hue : {-1, 279, 216, 190, 108, 293, 27, 340}) {
        rows.push_back({.key = std::to_string(rows.size()), .HUE = hue});
    }
    return rows;
}

}  // namespace fw
