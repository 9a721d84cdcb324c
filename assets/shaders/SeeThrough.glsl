// A building that steps back: only its nearest surface shows, by the main colour's alpha.
//! name QmShader/CutoutSoftEdge
//! queue 3000
//! blend alpha
//! depth first
#define BLENDED
#include "Common.glsl"
#include "Lit.glsl"
