// A building that the player holds: brighter, rimmed with light, and in front of everything.
//! name QmShader/SoftEdge_TopRender
//! queue 3200
//! depth top
#define PAINT(color) vec4(mix(color.rgb * uColor.rgb, vec3(1.0, 0.97, 0.86), 0.04 + 1.4 * light.y), 1.0)
#include "Common.glsl"
#include "Lit.glsl"
