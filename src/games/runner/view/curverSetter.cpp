/*
 * Moves the shaders' bend a fixed step per frame towards a target that changes sides every 30
 * seconds.
 */
#include "games/runner/view/curverSetter.h"

#include "engine/math/Math.h"
#include "engine/render/ShaderValues.h"

namespace fw {
namespace {

constexpr float kSideways = 18;
constexpr float kDownwards = 12;
constexpr float kSecondsPerSide = 30;
constexpr float kStepPerFrame = 0.04f;

}  // namespace

void curverSetter::BendTo(float side) {
    targetCurveVector = {side * kSideways, -kDownwards, 0};
    CallAfter("Bend", kSecondsPerSide, [=, this] { BendTo(-side); });
}

void curverSetter::Update() {
    // A full swing from side to side is 36 units, so it takes 900 frames.
    curveOffsetValues = MoveTowards(curveOffsetValues, targetCurveVector, kStepPerFrame);
    ShaderGlobals::SetVector("_Offset", {curveOffsetValues, 0});
}

// The shader value is global and would outlast this component, leaving everything bent.
void curverSetter::OnDisable() {
    ShaderGlobals::SetVector("_Offset", {});
}

}  // namespace fw
