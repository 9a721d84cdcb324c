/*
 * Fits a projector to the bounds of its parent node, places it just above that object, and turns
 * it straight down again on each update.
 */
#include "ponies/hub/GoodsProjector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr float kLift = 0.06f;

}  // namespace

void GoodsProjector::Start() {
    mProjector = Node()->Get<Projector>();
    Refresh();
}

void GoodsProjector::Refresh() {
    const SceneNode* goods = Node()->Parent();
    // A call before Start has found the projector does nothing; Start then calls Refresh itself.
    if (!goods || !mProjector) return;
    const auto* renderer = goods->Get<MeshRenderer>();
    const auto* collider = goods->Get<Collider>();
    if (!renderer && !collider) return;

    const Vector3 size = (renderer ? renderer->WorldBounds() : collider->WorldBounds()).Size();
    mProjector->SetEnabled(true);
    // A parent 2 wide and 1 deep gives an aspect of 2 and, at the default scale, a size of 0.75.
    // Zero depth falls back to 1 instead of dividing.
    mProjector->AspectRatio = size.z > 0 ? size.x / size.z : 1;
    mProjector->OrthographicSize = (size.x + size.z) * ProjectorScale;
    const auto* body = goods->Get<RigidBody>();
    Node()->SetPosition((body ? body->CenterOfMass() : goods->Position()) + kUp * kLift);
}

void GoodsProjector::Update() {
    Node()->SetEuler({90, 0, 0});
}

}  // namespace fw
