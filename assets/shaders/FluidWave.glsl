// A rippling liquid in the main colour, with the sun glinting on its slopes.
//! name QmShader/Fluid Wave
//! queue 3000
//! blend alpha
//! depth test
//! default _Smooth 5
#include "Common.glsl"
#include "Light.glsl"

VARYING vec4 vColor;
VARYING vec3 vLight;
VARYING float vGlint;

#ifdef VERTEX
uniform float _Smooth;  // the higher, the smaller the glints

void main() {
    Point point = Place();
    vec3 halfway = normalize(normalize(_LightDirection) + TowardsEye(point.position));
    vColor = aColor * uColor;
    // The house light hardly tells gentle slopes apart: those that face away mirror the sky, the others deepen.
    vec3 eye = TowardsEye(point.position);
    float slope = clamp(2.2 * dot(point.normal.xz, eye.xz), -1.0, 1.0);
    vColor.rgb = slope > 0.0 ? vColor.rgb * mix(vec3(1.0), vec3(0.6, 0.72, 0.95), slope)
                             : mix(vColor.rgb, vec3(1.0), -0.65 * slope);
    vLight = LightAt(point);
    vGlint = pow(max(dot(point.normal, halfway), 0.001), 8.0 * max(_Smooth, 0.1));
    gl_Position = Project(point.position);
}
#endif

#ifdef FRAGMENT
void main() {
    float glint = 0.6 * clamp(vGlint, 0.0, 1.0);
    oColor = vec4(Shade(mix(vColor.rgb, vec3(1.0), glint), vLight, glint), vColor.a);
}
#endif
