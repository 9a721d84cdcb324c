#include "content/hub/HerdManners.h"

#include "content/hub/Meadow.h"
#include "content/kit/Models.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw::content {
namespace {

constexpr float kPassingRadius = 0.38f;
/// Degrees that a pony may look past the camera: three quarters is its best side.
constexpr float kLeeway = 42;
constexpr float kMostDegreesPerSecond = 150;
/// The share of what is left that it turns in a second, once it is nearly there.
constexpr float kEasing = 4;

}  // namespace

void HerdManners::FitDetail() {
    // The triangles of the herd in its usual outfits, and in the heaviest that there are.
    constexpr float kUsual = 40000;
    constexpr float kHeaviest = 52800;
    constexpr float kCoarsest = 2 * kMeadowDetail;
    const float finery = InverseLerp(kUsual, kHeaviest, static_cast<float>(kit::TrianglesOf(*Node())));
    Camera::Main()->DetailTolerance = Mix(kMeadowDetail, kCoarsest, finery);
}

void HerdManners::Update() {
    // By the first update every pony has been made and dressed.
    if (!std::exchange(mIsDetailFitted, true)) FitDetail();
    const Vector3 viewer = Camera::Main()->Node()->Position();
    for (SceneNode* pony : Node()->Children()) {
        auto* agent = pony->Get<NavAgent>();
        if (!agent) continue;
        agent->Radius = kPassingRadius;
        if (agent->HasPath()) continue;
        const Vector3 towards = viewer - pony->Position();
        const float away = DeltaAngle(pony->Euler().y, Degrees(std::atan2(towards.x, towards.z)));
        const float excess = away - Clamp(away, -kLeeway, kLeeway);
        if (std::abs(excess) < 1) continue;
        pony->TurnInWorld(kUp * Clamp(excess * kEasing, -kMostDegreesPerSecond, kMostDegreesPerSecond) *
                          Time::Delta());
    }
}

}  // namespace fw::content
