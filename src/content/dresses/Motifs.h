#pragma once

#include "engine/math/Math.h"

/// Flat shapes for prints and markings. Each gives about the distance from a point to the shape, negative
/// inside. They lie around the origin, upright.
namespace fw::content::motif {

float Disc(Vector2 at, float radius);
float Ring(Vector2 at, float radius, float halfWidth);
/// A line that tapers from one radius to another.
float Stroke(Vector2 at, Vector2 from, Vector2 to, float fromRadius, float toRadius);
float Diamond(Vector2 at, Vector2 halfSize);
float Heart(Vector2 at, float radius);
float Star(Vector2 at, float radius);
float Blossom(Vector2 at, float radius);
float Snowflake(Vector2 at, float radius);
float Moon(Vector2 at, float radius);
float Cloud(Vector2 at, float radius);
float Drop(Vector2 at, float radius);
/// Lines across `position` at every whole number, each taking up `share` of the way to the next.
float Stripes(float position, float share);

/// The nearest of the points at the corners and middles of all unit squares, as an offset from it.
Vector2 Staggered(Vector2 at);

}  // namespace fw::content::motif
