// For flags and foliage: two-sided, and moved by the wind.
//! name Lit/Sway
//! cull off
//! default _Sway 0.04 1.6 0.7
//! default _SwayWeight 0 1 0 0
#define TWO_SIDED
#include "Common.glsl"

#ifdef VERTEX
uniform vec3 _Sway;        // world units at weight 1; radians a second; radians for each world unit
uniform vec4 _SwayWeight;  // a vertex's weight is its position along xyz plus w times its u

void Sway(inout Point point) {
    float weight = max(dot(aPosition, _SwayWeight.xyz) + _SwayWeight.w * aUv.x, 0.0);
    float phase = Time() * _Sway.y - dot(InWorld(point.position), vec3(1.0, 0.3, 0.6)) * _Sway.z;
    vec3 gust = vec3(sin(phase), 0.2 * sin(2.0 * phase), 0.8 * cos(phase) + 0.3 * sin(2.0 * phase + 1.0));
    point.position += gust * weight * _Sway.x;
}
#define MOVE Sway
#endif

#include "Lit.glsl"
