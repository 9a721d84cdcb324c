// Dims all that was drawn before it towards evening blue, by the main colour's alpha. It fills the screen with a
// square whose uv runs from 0 to 1, wherever that is.
//! name Editor/Dusk
//! queue 3100
//! blend multiply
//! depth off
//! cull off
#include "Common.glsl"

#ifdef VERTEX
void main() { gl_Position = vec4(uColor.a > 0.0 ? aUv * 2.0 - 1.0 : vec2(0.0), 0.0, 1.0); }
#endif

#ifdef FRAGMENT
void main() { oColor = vec4(mix(vec3(1.0), vec3(0.18, 0.42, 0.92), uColor.a), 1.0); }
#endif
