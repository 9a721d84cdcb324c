#pragma once

#include "engine/physics/RigidBody.h"

namespace fw {

/// Ties the origin of its node's rigid body to the place where it stands, relative to the connected body,
/// in the joint's first physics step. It pulls at the centres, so it turns neither body; the rest place
/// swings round with a kinematic one.
class SpringJoint : public Component {
public:
    /// Without one the joint holds on to the world.
    void SetConnectedBody(RigidBody* body);

    /// Force for each unit of stretch.
    float Spring = 10;
    /// Force for each unit a second of stretching.
    float Damper = 0.2f;
    /// The spring is slack between these distances from its rest place.
    float MinDistance = 0;
    float MaxDistance = 0;

private:
    void PhysicsUpdate() override;

    Handle<RigidBody> mConnected;
    /// From the connected body or the world's origin, and how that body was turned at the time.
    Vector3 mRestPlace;
    Quaternion mRestRotation;
    bool mHasRestPlace = false;
    bool mHoldsWorld = true;
};

}  // namespace fw
