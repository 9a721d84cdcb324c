// Replaces what a render texture holds with the main colour, alpha included. The colour is not multiplied by
// its alpha, so that a board cleared to clear white is white, not black, under an opaque shader.
//! name QmShader/CoverDest
//! depth off
//! cull off
#define FINISH(color) uColor
#include "Unlit.glsl"
