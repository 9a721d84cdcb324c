#pragma once

#include <vector>

#include "engine/animation/Keys.h"
#include "engine/math/Color.h"
#include "engine/particles/EmitterShape.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace fw {

class Material;

/// A number that each particle draws anew: `{0.5f, 1}`, or just `2`.
struct Between {
    constexpr Between(float value = 0) : Low(value), High(value) {}
    constexpr Between(float low, float high) : Low(low), High(high) {}

    float Pick(RandomStream& random) const { return random.Range(Low, High); }

    float Low;
    float High;
};

struct ParticleBurst {
    /// Seconds into each cycle.
    float Time = 0;
    int Count = 0;
};

enum class ParticleSpace {
    Local,  ///< The particles move with the node.
    World,  ///< They stay behind, as a trail.
};

enum class ParticleFacing {
    Camera,
    Flat,    ///< Lying in the node's xz plane: ripples, glows on the ground.
    Motion,  ///< Towards the camera, with the top of the picture pointing the way it flies: sparks, rain.
};

/// A texture that holds several pictures, counted in rows from the top left.
struct ParticleSheet {
    int Columns = 1;
    int Rows = 1;
    /// The pictures in use; a count of 0 takes all from the first on.
    int First = 0;
    int Count = 0;
    /// Each particle runs through them during its life, instead of keeping one picked by chance.
    bool Animated = false;
};

/// The description of an effect. Lengths are in the units of the system's node, so the whole effect scales
/// with it; among widgets they are UI units. Times are seconds and angles degrees.
struct ParticleSettings {
    // When.

    /// One cycle of emission.
    float Duration = 1;
    bool Looping = true;
    /// Plays each time the system is enabled.
    bool PlaysOnWake = true;
    /// A looping system starts as if it had been running for a lifetime.
    bool StartsFull = false;
    /// Goes on while game time stands still.
    bool UsesRealTime = false;
    float Delay = 0;
    /// Particles a second.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts = {};
    int MaxParticles = 500;

    // How each one starts.

    EmitterShape Shape = EmitterShape::Sphere();
    Between Lifetime = 1;
    Between Speed = 1;
    /// Its width.
    Between Size = 0.2f;
    Between Rotation = 0;
    /// Degrees a second, clockwise.
    Between Spin = 0;
    /// One of these, by chance; white when there are none.
    std::vector<Color> Colors = {};
    /// Multiplies the colour of the particles that start from now on.
    Color StartColor = kWhite;

    // How it changes. The keys run from 0 (its birth) to 1 and multiply; without keys nothing changes.

    Keys<Color> ColorOverLife = {};
    Keys<float> SizeOverLife = {};
    /// Units a second squared, down in the world. Negative rises.
    float Gravity = 0;
    /// The speed falls to about a third in 1 / Drag seconds.
    float Drag = 0;
    /// Degrees a second about SwirlAxis through the node.
    float Swirl = 0;
    Vector3 SwirlAxis{0, 1, 0};
    /// The speed of a wandering from side to side, as of a petal or a firefly.
    float Flutter = 0;
    ParticleSpace Space = ParticleSpace::Local;

    /// The layers whose colliders it runs into; see ParticleSystem::HitsOn. A ray for each particle and
    /// frame.
    LayerMask CollidesWith = 0;
    /// The share of its speed that it keeps in a hit. With 0 it ends there.
    float Bounce = 0;

    // How it looks.

    /// With the shader "Unlit/Transparent" or "Unlit/Additive". Null gives soft round dots.
    Ref<Material> Look = {};
    ParticleSheet Sheet = {};
    ParticleFacing Facing = ParticleFacing::Camera;
    /// Its height over its width.
    float Stretch = 1;
    /// Half turns a second about its own upright axis, as of confetti.
    Between Tumble = 0;
    /// See DrawItem::SortOrder.
    int SortOrder = 0;
};

}  // namespace fw
