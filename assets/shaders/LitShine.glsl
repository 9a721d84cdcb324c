// A relic that wakes: a blend of its dull, sleeping look and a bright one with a gleam passing over it.
//! name Lit/Shine
//! default _TexWeight1 1
//! default _TexWeight2 0
#include "Common.glsl"

VARYING float vGleam;

#ifdef VERTEX
#define MOVE(point) vGleam = dot(point.position + point.normal * 0.3, vec3(2.0, 3.0, 0.0)) - Time() * 2.0
#endif

#ifdef FRAGMENT
uniform float _TexWeight1;  // asleep
uniform float _TexWeight2;  // shining

vec4 Shine(vec4 paint) {
    vec3 color = paint.rgb * uColor.rgb;
    vec3 asleep = mix(color, dot(color, vec3(0.3, 0.5, 0.2)) * vec3(0.86, 0.82, 0.94), 0.7);
    vec3 shining = color * 1.05 + vec3(0.2, 0.18, 0.1) * smoothstep(0.75, 1.0, sin(vGleam));
    return vec4(asleep * _TexWeight1 + shining * _TexWeight2, 1.0);
}
#define PAINT Shine
#endif

#include "Lit.glsl"
