// For leaves, cloth and other things without thickness.
//! name Lit/TwoSided
//! cull off
#define TWO_SIDED
#include "Common.glsl"
#include "Lit.glsl"
