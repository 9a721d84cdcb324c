// A soft lilac spot that fills the circle within uv (0, 0) to (1, 1). The main colour's alpha fades it.
//! name BlobShadow
//! queue 2600
//! blend multiply
//! depth decal
//! cull off
//! default _ShadowColor 0.78 0.73 0.93
#include "Common.glsl"
#include "Light.glsl"

uniform vec3 _ShadowColor;  // multiplies the ground
VARYING vec2 vFromCenter;
VARYING float vStrength;
VARYING float vHaze;

#ifdef VERTEX
void main() {
    vec3 position = Place().position;
    vFromCenter = aUv * 2.0 - 1.0;
    vStrength = aColor.a * uColor.a;
    vHaze = HazeAt(position);
    gl_Position = Project(position);
}
#endif

#ifdef FRAGMENT
void main() {
    float spot = 1.0 - smoothstep(0.1, 1.0, dot(vFromCenter, vFromCenter));
    oColor = vec4(mix(vec3(1.0), _ShadowColor, spot * vStrength * (1.0 - HazeShare(vHaze))), 1.0);
}
#endif
