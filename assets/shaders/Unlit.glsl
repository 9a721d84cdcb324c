// Vertex colour x main colour x texture, with no light and no haze.
//! name Unlit
#define FINISH(color) vec4(color.rgb, 1.0)
#include "Unlit.glsl"
