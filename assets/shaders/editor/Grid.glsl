// The town's cells as a net of fine lines with a knot at each crossing: one cell for each tile of the uv.
//! name Editor/Grid
//! queue 3120
//! blend alpha
//! depth decal
//! cull off
#include "Common.glsl"

VARYING vec2 vCell;

#ifdef VERTEX
void main() {
    vCell = MainUv();
    // Faded out, it covers no pixel and so costs nothing.
    gl_Position = uColor.a > 0.0 ? Project(Place().position) : vec4(0.0, 0.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 toLine = 0.5 - abs(fract(vCell) - 0.5);
    vec2 line = clamp((0.02 - toLine) / fwidth(vCell) + 0.5, 0.0, 1.0);
    float knot = clamp((0.13 - toLine.x - toLine.y) * 25.0, 0.0, 1.0);
    oColor = vec4(uColor.rgb, uColor.a * max(max(line.x, line.y) * 0.4, knot * 0.7));
}
#endif
