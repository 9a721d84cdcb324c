#pragma once

#include <array>
#include <functional>

#include "content/ponies/Skeleton.h"
#include "engine/animation/AnimationClip.h"

namespace fw::content::pony {

struct HoofPose {
    /// From where it stands at rest.
    Vector3 Offset;
    /// Degrees; positive turns the sole backwards.
    float Curl = 0;
    /// At 0 the offset is measured on the ground, at 1 it moves with the body.
    float Carried = 0;
};

/// A moment of a clip. Turns are Euler degrees: positive x dips the nose, y looks right, z leans left.
/// Legs reach for their hooves, and mane, forelock and tail follow through by themselves.
struct Pose {
    Vector3 Shift;
    Vector3 Turn;
    Vector3 Hips;
    /// Shared between neck and head.
    Vector3 Head;
    /// Left and right: 1 hangs, below 0 is pricked.
    Vector2 EarDroop;
    /// Degrees of lift and of wag.
    Vector2 Tail;
    std::array<HoofPose, kLegCount> Hooves;
    float Joy = 0;
    float Sorrow = 0;
    float Mouth = 0;
    float Shadow = 1;
};

/// The pose at a progress from 0 to 1.
using Motion = std::function<Pose(float progress)>;

Ref<AnimationClip> ClipOf(const Motion& motion, float seconds, WrapMode wrap);

/// A sine that goes round `times` in a clip, `late` of a round behind.
float Wave(float progress, float times, float late = 0);
/// Rises softly from 0 to 1 between the first two moments and falls back between the last two.
float Hold(float progress, float start, float risen, float falling, float end);
/// Up and down again like a thrown ball; 0 outside the span.
float Hop(float progress, float start, float end);

}  // namespace fw::content::pony
