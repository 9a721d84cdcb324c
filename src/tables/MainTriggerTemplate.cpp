/*
 * Lists fourteen pickups, 1001 to 1014, writing out just the key and the node template of each.
 * ParticleEffect and type are left at their defaults, so all of them have "Step" and type 1.
 * Several keys share a template, so a path does not identify a row.
 */
#include "tables/MainTriggerTemplate.h"

namespace fw {

std::vector<MainTriggerTemplate> MainTriggerTemplate::Rows() {
    // The values are matched to members by position, and the leading {} stands for the
    // TemplateTable base. A new member declared before NodeTemplatePath would shift the values in
    // each row.
    return {
        // clang-format off
        //   key     node template
        {{}, "1001", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_01"},
        {{}, "1002", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_02"},
        {{}, "1003", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_03"},
        {{}, "1004", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_03"},
        {{}, "1005", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_07"},
        {{}, "1006", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_07"},
        {{}, "1007", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_07"},
        {{}, "1008", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_07"},
        {{}, "1009", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_05"},
        {{}, "1010", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_05"},
        {{}, "1011", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_05"},
        {{}, "1012", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_05"},
        {{}, "1013", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_05"},
        {{}, "1014", "Entities/Items/NodeTemplate/MainTrigger/MainTrigger_05"},
        // clang-format on
    };
}

}  // namespace fw
