//! name Widget
//! queue 3000
//! blend alpha
//! depth off
//! cull off
#include "Unlit.glsl"
