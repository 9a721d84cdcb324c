/*
 * Measures flat shapes by building them from a few others. Ring and Stroke rest on Disc, and
 * several figures are Strokes over a point that is first mirrored or folded, so that one half or
 * one arm stands for the whole. The smaller of two distances joins shapes; the larger, with one
 * negated, cuts a piece out, as in Moon.
 */
#include "content/dresses/Motifs.h"

namespace fw::content::motif {
namespace {

/// The point turned and mirrored into the half sector to the right of +y.
Vector2 Folded(Vector2 at, int sectors) {
    const float sector = kTau / sectors;
    // With five sectors of 72°, a point 100° from +y lies 28° past the arm at 72° and so folds to
    // 28°.
    const float angle = std::abs(Repeat(std::atan2(at.x, at.y) + sector / 2, sector) - sector / 2);
    return Vector2(std::sin(angle), std::cos(angle)) * glm::length(at);
}

}  // namespace

float Disc(Vector2 at, float radius) {
    return glm::length(at) - radius;
}

float Ring(Vector2 at, float radius, float halfWidth) {
    return std::abs(Disc(at, radius)) - halfWidth;
}

float Stroke(Vector2 at, Vector2 from, Vector2 to, float fromRadius, float toRadius) {
    const Vector2 line = to - from;
    // The clamp rounds off the ends. `from` and `to` have to differ, or this divides zero by zero.
    const float along = Clamp01(glm::dot(at - from, line) / glm::dot(line, line));
    return Disc(at - from - line * along, Mix(fromRadius, toRadius, along));
}

float Diamond(Vector2 at, Vector2 halfSize) {
    const Vector2 slope = 1.0f / halfSize;
    return (glm::dot(glm::abs(at), slope) - 1) / glm::length(slope);
}

float Heart(Vector2 at, float radius) {
    return Stroke({std::abs(at.x), at.y}, Vector2(0.45f, 0.32f) * radius, Vector2(0, -0.72f) * radius,
                  0.55f * radius, 0.12f * radius);
}

float Star(Vector2 at, float radius) {
    return Stroke(Folded(at, 5), {}, {0, 0.9f * radius}, 0.44f * radius, 0.11f * radius);
}

float Blossom(Vector2 at, float radius) {
    return Stroke(Folded(at, 5), {}, {0, 0.66f * radius}, 0.15f * radius, 0.34f * radius);
}

float Snowflake(Vector2 at, float radius) {
    // The arm is laid out at radius 1, and the product at the end brings the distance back to the
    // caller's scale.
    const Vector2 arm = Folded(at, 6) / radius;
    return std::min(Stroke(arm, {}, {0, 0.92f}, 0.09f, 0.08f),
                    Stroke(arm, {0, 0.5f}, {0.22f, 0.7f}, 0.08f, 0.07f)) *
           radius;
}

float Moon(Vector2 at, float radius) {
    return std::max(Disc(at, radius), -Disc(at - Vector2(0.5f, 0.25f) * radius, 0.8f * radius));
}

float Cloud(Vector2 at, float radius) {
    const Vector2 half = Vector2(std::abs(at.x), at.y) / radius;
    return std::min(Disc(half - Vector2(0, 0.08f), 0.52f),
                    Stroke(half, {0, -0.16f}, {0.62f, -0.14f}, 0.34f, 0.36f)) *
           radius;
}

float Drop(Vector2 at, float radius) {
    return Stroke(at, {0, -0.35f * radius}, {0, 0.9f * radius}, 0.6f * radius, 0.05f * radius);
}

float Stripes(float position, float share) {
    // At 1.8 with a share of 0.45 this gives 0.2 - 0.225 = -0.025, just inside the line at 2.
    return std::abs(position - std::round(position)) - share / 2;
}

Vector2 Staggered(Vector2 at) {
    const Vector2 fromCorner = at - glm::round(at), fromMiddle = at - glm::floor(at) - 0.5f;
    return glm::dot(fromCorner, fromCorner) < glm::dot(fromMiddle, fromMiddle) ? fromCorner : fromMiddle;
}

}  // namespace fw::content::motif
