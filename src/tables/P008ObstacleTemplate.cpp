#include "tables/P008ObstacleTemplate.h"

namespace fw {

std::vector<P008ObstacleTemplate> P008ObstacleTemplate::Rows() {
    return {
        // clang-format off
        //   key     node template                                             pony clip          type
        {{}, "1001", "Entities/Items/NodeTemplate/Railing_01",                 "0015_Fly_Circle", 1},
        {{}, "1002", "Particles/ArcaneCharge/ArcaneCharge",                    "0015_Fly_Circle", 2},
        {{}, "1003", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_01", "",                3},
        // clang-format on
    };
}

}  // namespace fw
