#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"

namespace fw {

/// The point of the interface that covers a point of the world; nothing without both cameras.
inline std::optional<Vector3> InterfacePointOver(const Vector3& worldPoint) {
    const Camera* world = Camera::Main();
    const Camera* interface = UiRoot::MainCamera();
    if (!world || !interface) return std::nullopt;
    const Vector3 point = interface->ScreenToWorld(world->WorldToScreen(worldPoint));
    return Vector3(point.x, point.y, 0);
}

}  // namespace fw
