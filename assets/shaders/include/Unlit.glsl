// The body of the unlit shaders: vertex colour x main colour x texture. A shader may first define:
//   FINISH(color)    gives what is written, in place of that colour
//   FARTHEST         drawn behind everything, beyond the far clip plane too, and never bent
#include "Common.glsl"

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    vColor = aColor * uColor;
#ifdef TEXTURED
    vUv = MainUv();
#endif
#ifdef FARTHEST
    gl_Position = uProjection * vec4(uToView * Place().position, 1.0);
    gl_Position.z = gl_Position.w * 0.999999;
#else
    gl_Position = Project(Place().position);
#endif
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef FINISH
    color = FINISH(color);
#endif
    oColor = color;
}
#endif
