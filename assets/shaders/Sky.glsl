// An unlit backdrop. It is drawn after the opaque things, so only where they left a gap.
//! name Sky
//! queue 2500
//! depth test
//! cull off
#define FARTHEST
#define FINISH(color) vec4(color.rgb, 1.0)
#include "Unlit.glsl"
