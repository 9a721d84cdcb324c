#include "tables/BaseTemplate.h"

namespace fw {

std::vector<BaseTemplate> BaseTemplate::Rows() {
    return {
        // clang-format off
        //   key     icon           node template
        {{}, "1001", "PonyIcon_01", "Entities/Characters/NodeTemplate/CH_01"},
        {{}, "1002", "PonyIcon_02", "Entities/Characters/NodeTemplate/CH_02"},
        {{}, "1003", "PonyIcon_03", "Entities/Characters/NodeTemplate/CH_03"},
        {{}, "1004", "PonyIcon_04", "Entities/Characters/NodeTemplate/CH_04"},
        // clang-format on
    };
}

}  // namespace fw
