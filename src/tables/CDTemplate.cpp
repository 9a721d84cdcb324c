/*
 * Supplies the cooldown table, whose single row gives "Fly" 1000 seconds.
 */
#include "tables/CDTemplate.h"

namespace fw {

std::vector<CDTemplate> CDTemplate::Rows() {
    return {{.key = "Fly", .Time = 1000}};
}

}  // namespace fw
