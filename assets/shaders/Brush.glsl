// Stamps a brush onto a drawing board.
//! name QmShader/Draw Texture
//! queue 3000
//! blend alpha
//! depth off
//! cull off
#include "Unlit.glsl"
