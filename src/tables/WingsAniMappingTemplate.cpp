/*
 * Pairs each listed clip of the body with a clip for the wings, and several body clips share one
 * wing clip.
 */
#include "tables/WingsAniMappingTemplate.h"

namespace fw {

// The leading {} initialises the TemplateTable base, so the two texts land in key and
// WingsAnimation.
std::vector<WingsAniMappingTemplate> WingsAniMappingTemplate::Rows() {
    return {
        // clang-format off
        //   body                 wings
        {{}, "0004_Idle",         "idle_w"},
        {{}, "0001_Stand",        "idle_w"},
        {{}, "0003_Run",          "idle_w"},
        {{}, "0009_Fly_Idle",     "flySlow"},
        {{}, "0010_Fly_Straight", "fly_walk_w"},
        {{}, "0006_Itemget",      "chr_tap_fly01_w"},
        {{}, "0015_Fly_Circle",   "chr_tap_fly03_w"},
        {{}, "0002_Walk",         "idle_w"},
        {{}, "0013_Fly_Up",       "flySlow"},
        {{}, "0005_Damage",       "fly_rush_w"},
        {{}, "0008_Win",          "fly_rush_w"},
        {{}, "0014_Fly_Down",     "idle_w"},
        {{}, "0007_Lose",         "idle_w"},
        // clang-format on
    };
}

}  // namespace fw
