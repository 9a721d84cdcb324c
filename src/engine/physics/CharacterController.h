#pragma once

#include "engine/physics/Collider.h"

namespace fw {

/// An upright capsule that is moved by hand and slides along what it meets. Its node hears
/// HandleControllerHit for solid colliders, and the trigger notices. Colliders below its node go with it.
class CharacterController : public Collider {
public:
    static const std::vector<CharacterController*>& AllRunning();

    const Vector3& Center() const { return mCenter; }
    void SetCenter(const Vector3& center);
    float Radius() const { return mRadius; }
    void SetRadius(float radius);
    /// From tip to tip; counts as twice the radius when it is less.
    float Height() const { return mHeight; }
    void SetHeight(float height);

    /// Moves by `offset` as far as solid colliders allow, then reports each one that it ran into. Gravity is
    /// the caller's business.
    void Move(const Vector3& offset);
    /// Whether the last Move ended on something to stand on.
    bool IsGrounded() const { return mGrounded; }

    Bounds LocalBounds() const override;

    /// The gap that is kept to every solid, so that the capsule rests this far above the ground.
    float SkinWidth = 0.08f;
    /// The highest ledge that it walks onto.
    float StepHeight = 0.3f;
    /// The steepest ground that it stands on, in degrees.
    float SlopeLimit = 45;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Bounds ComputeWorldBounds() const override;
    std::optional<RayHit> Intersect(const Ray& ray) const override;

    Vector3 mCenter;
    float mRadius = 0.5f;
    float mHeight = 2;
    bool mGrounded = false;
};

}  // namespace fw
