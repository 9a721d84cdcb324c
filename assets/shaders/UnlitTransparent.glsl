//! name Unlit/Transparent
//! queue 3000
//! blend alpha
//! depth test
//! cull off
#include "Unlit.glsl"
