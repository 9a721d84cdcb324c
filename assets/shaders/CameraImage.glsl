// Lays a camera's picture over the frame, tinted and faded by the main colour.
//! name QmShader/Color
//! queue 4000
//! blend premultiplied
//! depth off
//! cull off
#define FINISH(color) vec4(color.rgb * uColor.a, color.a)
#include "Unlit.glsl"
