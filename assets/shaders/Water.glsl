// Opaque water in its vertex colours, with glints that wander over it. "_Flow" carries them along.
//! name Water
//! default _Flow 0 0 0
//! default _RippleSize 1
#include "Common.glsl"

uniform float _RippleSize;  // world units
VARYING vec3 vWaves;

#ifdef VERTEX
uniform vec3 _Flow;  // world units a second

void Ripple(Point point) {
    vec3 at = (InWorld(point.position) - _Flow * Time()) / _RippleSize;
    at.z += at.y * 0.4;
    vWaves = vec3(at.x * 1.9 + at.z * 1.1, at.z * 4.6 - at.x * 0.7, at.x * 1.1 - at.z * 2.3) + Time() * vec3(0.7, -0.9, 0.5);
}
#define MOVE Ripple
#endif

#ifdef FRAGMENT
vec4 Glint(vec4 color) {
    vec3 waves = abs(fract(vWaves / 6.2832) * 4.0 - 2.0) - 1.0;
    waves *= 1.5 - 0.5 * waves * waves;
    float height = waves.x + waves.y + waves.z;
    return mix(color * uColor, vec4(1.0), 0.12 * smoothstep(0.5, 0.7, height) + 0.5 * smoothstep(2.2, 2.4, height));
}
#define PAINT Glint
#endif

#include "Lit.glsl"
