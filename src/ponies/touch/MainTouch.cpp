/*
 * Turns touches on an interface collider into events and messages for the scene behind it. A press
 * starts a touch, a drag marks it as moved, and the release casts a ray to tell ground from
 * object.
 */
#include "ponies/touch/MainTouch.h"

#include "core/GameLayers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/UiRoot.h"
#include "ponies/touch/MainTouchEventDelegate.h"

namespace fw {

void MainTouch::Enable(bool on) {
    Node()->Get<Collider>()->SetEnabled(on);
}

std::optional<RayHit> MainTouch::Ray2Go() {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    // An empty result means no main camera or nothing hit, so callers need one test.
    return Physics::Raycast(camera->RayThrough(TouchDispatcher::LastPosition()), {.Layers = kAllLayers});
}

void MainTouch::HandlePress(bool down) {
    if (down) {
        mIsMoved = false;
        OnTouchBegin.Raise();
        return;
    }
    // Cast at release, so the object under the finger then counts, not the one first pressed.
    if (const auto hit = Ray2Go()) {
        if (hit->Node->Layer() == kGroundLayer) {
            OnTouchGround.Raise(hit->Point);
        } else if (!mIsMoved) {
            hit->Node->Send({MainTouchEventDelegate::kClickMessage});
        }
    }
    // Raised even when the ray met nothing, so listeners can pair it with OnTouchBegin.
    OnTouchEnd.Raise();
}

void MainTouch::HandleDrag(Vector2 delta) {
    mIsMoved = true;
    OnMoving.Raise(delta * UiRoot::UnitsPerPixel());
}

void MainTouch::HandleDoubleClick() {
    if (const auto hit = Ray2Go()) hit->Node->Send({MainTouchEventDelegate::kDoubleClickMessage});
}

}  // namespace fw
