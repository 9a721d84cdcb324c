/*
 * Stores an obstacle's shape and enlists it for carving. The setters raise mReshaped, which makes
 * Carving replace the hole whatever MoveThreshold says.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Carving.h"

namespace fw {

void NavObstacle::SetBox(const Vector3& size) {
    mSize = size;
    mRound = false;
    mReshaped = true;
}

void NavObstacle::SetCylinder(float radius, float height) {
    SetBox({2 * radius, height, 2 * radius});
    // Has to come after SetBox, which clears it.
    mRound = true;
}

void NavObstacle::SetCenter(const Vector3& center) {
    mCenter = center;
    mReshaped = true;
}

void NavObstacle::OnEnable() {
    Carving::Enlist(*this);
}

}  // namespace fw
