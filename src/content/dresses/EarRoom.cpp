#include "content/dresses/EarRoom.h"

#include "content/ponies/Skeleton.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw::content {
namespace {

/// Upright ears begin this far to either side of the hat's seat, and end this high above it.
constexpr Vector2 kEarCorner{0.15f, 0.06f};
constexpr float kLeastDroop = 0.7f;

}  // namespace

void EarRoom::Start() {
    const auto isInTheWay = [](const Vector3& at) {
        return std::abs(at.x) > kEarCorner.x && at.y < kEarCorner.y;
    };
    if (std::ranges::none_of(Node()->Get<MeshRenderer>()->SharedMesh()->Data().Positions, isInTheWay)) return;
    SceneNode* head = Node();
    while (head && head->Name() != pony::NameOf(pony::kHead)) head = head->Parent();
    if (head)
        mEars = {head->FindChild(pony::NameOf(pony::kLeftEar)),
                 head->FindChild(pony::NameOf(pony::kRightEar))};
}

void EarRoom::LateUpdate() {
    // The clips turn the ears afresh in every frame, so they rise by themselves when the hat comes off.
    for (int ear = 0; ear < 2; ++ear) {
        const Quaternion folded = pony::EarTurn(ear, kLeastDroop);
        if (mEars[ear] && (mEars[ear]->LocalRotation() * kUp).y > (folded * kUp).y)
            mEars[ear]->SetLocalRotation(folded);
    }
}

}  // namespace fw::content
