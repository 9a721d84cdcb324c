/*
 * Looks up the wings' clip for a body clip in the WingsAniMappingTemplate table and loops it on
 * the wings.
 */
#include "core/animation/WingsClip.h"

#include "core/animation/Entity.h"
#include "tables/WingsAniMappingTemplate.h"

namespace fw {
namespace {

constexpr float kWingsFade = 0.3f;

}  // namespace

bool PlayWingsClip(Entity& wings, std::string_view bodyClip) {
    if (bodyClip.empty()) return false;
    if (const auto* row = WingsAniMappingTemplate::Tem(bodyClip)) {
        wings.PlayAnimation(row->WingsAnimation, WrapMode::Loop, kWingsFade, Entity::kDefaultCompletion);
        // PlayAnimation returns nothing, so the current name tells whether the clip was taken; an
        // unknown one leaves the old name.
        if (wings.CurrentAnimationName() == row->WingsAnimation) return true;
    }
    Log::Error("不存在：{}的翅膀名字", bodyClip);
    return false;
}

}  // namespace fw
