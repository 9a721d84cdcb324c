#include "engine/navigation/NavSurface.h"

#include "engine/navigation/WalkMap.h"

namespace fw {

void NavSurface::SetGeometry(MeshData geometry) {
    mGeometry = MakeRef<const MeshData>(std::move(geometry));
    mMap.reset();
    // Known from here on, so that components that wake earlier in the scene can already ask about it.
    WalkMap::Enlist(*this);
}

void NavSurface::SetRectangle(const Vector2& size) {
    const Vector2 half = glm::abs(size) / 2.0f;
    SetGeometry({.Positions =
                     {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}},
                 .Indices = {0, 1, 2, 0, 2, 3}});
}

void NavSurface::OnEnable() {
    WalkMap::Enlist(*this);
}

void NavSurface::Start() {
    WalkMap::Current();  // Bakes while the scene loads rather than at the first step of a walk.
}

}  // namespace fw
