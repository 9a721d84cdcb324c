// A building that steps back: only its nearest surface shows, like tinted glass. The main colour's alpha fades
// it, and its edges least, so that its shape stays readable.
//! name QmShader/CutoutSoftEdge
//! queue 3000
//! blend alpha
//! depth first
#define BLENDED
#define PAINT(color) vec4(color.rgb * mix(uColor.rgb, vec3(1.0), 0.8), min(uColor.a * (1.7 + 6.0 * light.y), 1.0))
#include "Common.glsl"
#include "Lit.glsl"
