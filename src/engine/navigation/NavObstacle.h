#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fw {

/// Carves a hole into the surfaces that it touches, while it is enabled and no agent runs on its node. It
/// stands upright, and is scaled and turned about y with its node. A unit box by default.
class NavObstacle : public Component {
public:
    void SetBox(const Vector3& size);
    void SetCylinder(float radius, float height = 1);
    void SetCenter(const Vector3& center);

    /// How far it must move before the hole follows.
    float MoveThreshold = 0.1f;

protected:
    void OnEnable() override;

private:
    friend class Carving;

    Vector3 mCenter;
    Vector3 mSize{1};
    bool mRound = false;
    bool mReshaped = false;
};

}  // namespace fw
