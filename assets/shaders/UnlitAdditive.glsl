// For glows and sparkles.
//! name Unlit/Additive
//! queue 3000
//! blend additive
//! depth test
//! cull off
#include "Unlit.glsl"
