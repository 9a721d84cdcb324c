// Replaces what a render texture holds with the main colour, alpha included.
//! name QmShader/CoverDest
//! depth off
//! cull off
#define FINISH(color) vec4(uColor.rgb * uColor.a, uColor.a)
#include "Unlit.glsl"
