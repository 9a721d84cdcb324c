// Vertex colour x main colour x texture in the house light. A vertex alpha below 1 glows by itself.
//! name Lit
#include "Common.glsl"
#include "Lit.glsl"
