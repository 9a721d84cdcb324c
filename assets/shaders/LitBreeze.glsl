// Like Lit, and the wind moves each vertex by as many world units as its u lies below zero. So one mesh can
// hold a still tower and its waving flag.
//! name Lit/Breeze
#include "Common.glsl"

#ifdef VERTEX
void Blow(inout Point point) {
    float reach = max(-aUv.x, 0.0);
    // A vertex's v hurries its wave: cloth ripples quickly, a treetop rocks slowly.
    float phase = Time() * (1.3 + 3.2 * aUv.y) - dot(InWorld(point.position), vec3(1.0, 0.3, 0.6)) * (0.4 + 6.0 * aUv.y);
    float gust = sin(phase);
    point.position += vec3(0.5 - 0.3 * aUv.y, 0.25, 0.9) * gust * reach;
}
#define MOVE Blow
#endif

#include "Lit.glsl"
