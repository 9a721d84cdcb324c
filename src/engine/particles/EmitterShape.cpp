/*
 * Draws a random start and direction for one particle from the volume, disc, circle or box of its
 * shape.
 */
#include "engine/particles/EmitterShape.h"

namespace fw {

Ray EmitterShape::Pick(RandomStream& random) const {
    if (mKind == Kind::Sphere || mKind == Kind::Dome) {
        Vector3 direction = random.OnUnitSphere();
        if (mKind == Kind::Dome) direction.y = std::abs(direction.y);
        // The cube root spreads the starts evenly through the volume: half of them lie beyond 0.79
        // of the radius.
        return {direction * mSize * std::cbrt(random.Value()), direction};
    }
    if (mKind == Kind::Box) {
        Vector3 place;
        for (int axis = 0; axis < 3; ++axis) place[axis] = random.Range(-0.5f, 0.5f);
        return {place * mSize, kUp};
    }
    const float turn = random.Range(0.0f, kTau);
    const Vector3 outwards =
        kRight * std::cos(turn) + (mKind == Kind::Wheel ? kUp : kForward) * std::sin(turn);
    if (mKind != Kind::Cone) return {outwards * mSize, outwards};
    // The square root spreads the starts evenly over the disc. The same reach sets the lean, from
    // upright at the centre to the full angle at the rim.
    const float reach = std::sqrt(random.Value());
    const float lean = Radians(mDegrees) * reach;
    return {outwards * mSize * reach, kUp * std::cos(lean) + outwards * std::sin(lean)};
}

}  // namespace fw
