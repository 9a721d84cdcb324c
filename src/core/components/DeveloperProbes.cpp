/*
 * Small per-frame or start-up probes that write to a label, a state machine or a stored ray hit.
 */
#include "core/components/DeveloperProbes.h"

#include <fmt/core.h>

#include "engine/animation/ClipStateMachine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Label.h"

namespace fw {

void AngleTest::Update() {
    angleTxt->SetText(fmt::format("{}", Degrees(std::atan2(start->Position().x, end->Position().x))));
}

void Test::Start() {
    animator->SetNumber("DragoFloat", 0);
}

void TestForRayDraw::Update() {
    constexpr float kReach = 500;
    // The ray starts at the node's position and follows its own right side, so it turns with the
    // node; anything beyond 500 units counts as a miss.
    if (const auto found = Physics::Raycast({Node()->Position(), Node()->Right()}, {.MaxDistance = kReach}))
        hit = found;
}

}  // namespace fw
