#pragma once

#include "engine/math/Random.h"
#include "engine/math/Shapes.h"

namespace fw {

/// Where particles start and which way they set off, in the space of the system's node.
class EmitterShape {
public:
    /// From within a ball, outwards; with no radius, from a point in all directions.
    static EmitterShape Sphere(float radius = 0) { return {Kind::Sphere, Vector3(radius)}; }
    /// The upper half of a Sphere.
    static EmitterShape Dome(float radius = 0) { return {Kind::Dome, Vector3(radius)}; }
    /// From a level disc, upwards and leaning out by up to `degrees`.
    static EmitterShape Cone(float degrees, float radius = 0) {
        return {Kind::Cone, Vector3(radius), degrees};
    }
    /// From a level circle, outwards.
    static EmitterShape Ring(float radius) { return {Kind::Ring, Vector3(radius)}; }
    /// From an upright circle that faces along z, outwards: the ring for interface effects.
    static EmitterShape Wheel(float radius) { return {Kind::Wheel, Vector3(radius)}; }
    /// From within a box around the node, upwards.
    static EmitterShape Box(const Vector3& size) { return {Kind::Box, size}; }

    Ray Pick(RandomStream& random) const;

private:
    enum class Kind { Sphere, Dome, Cone, Ring, Wheel, Box };

    EmitterShape(Kind kind, const Vector3& size, float degrees = 0)
        : mKind(kind), mSize(size), mDegrees(degrees) {}

    Kind mKind;
    Vector3 mSize;
    float mDegrees;
};

}  // namespace fw
