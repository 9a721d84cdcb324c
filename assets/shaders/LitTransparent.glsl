// For glass and water. Every alpha is opacity.
//! name Lit/Transparent
//! queue 3000
//! blend alpha
//! depth test
#define BLENDED
#define VERTEX_OPACITY
#include "Common.glsl"
#include "Lit.glsl"
