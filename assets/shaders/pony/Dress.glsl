// Cloth, feathers and trimmings, seen from both sides.
//! name Pony/Dress
//! cull off
#define TWO_SIDED
#include "Dress.glsl"
