// The body of the lit shaders. Before including it (and after Common.glsl, if need be) a shader may define:
//   BLENDED          the main colour's and the texture's alpha are opacity
//   VERTEX_OPACITY   so is the vertex alpha; otherwise a vertex alpha below 1 makes the vertex glow
//   TWO_SIDED        back faces are lit as fronts
//   MOVE(point)      changes the placed point
//   PAINT(color)     in the fragment stage, gives the colour from vertex colour x texture, in place of x uColor
#include "Light.glsl"

VARYING vec4 vColor;
VARYING vec3 vLight;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    Point point = Place();
#ifdef MOVE
    MOVE(point);
#endif
    vColor = aColor;
    vLight = LightAt(point);
#ifdef TEXTURED
    vUv = MainUv();
#endif
    gl_Position = Project(point.position);
}
#endif

#ifdef FRAGMENT
void main() {
    // At the edge of a thin triangle, multisampling reads these from beyond its corners.
    vec4 color = clamp(vColor, 0.0, 1.0);
    vec3 light = vec3(clamp(vLight.x, -1.0, 1.0), clamp(vLight.y, 0.0, _RimColor.a), vLight.z);
#ifdef VERTEX_OPACITY
    float glow = 0.0;
#else
    float glow = 1.0 - color.a;
    color.a = 1.0;
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef PAINT
    color = PAINT(color);
#else
    color *= uColor;
#endif
#ifdef TWO_SIDED
    if (!gl_FrontFacing) light.x = -light.x;
#endif
#ifndef BLENDED
    color.a = 1.0;
#endif
    oColor = vec4(Shade(color.rgb, light, glow), color.a);
}
#endif
