// The closed shapes of a pony: body and hair.
//! name Pony/Solid
#include "Dress.glsl"
