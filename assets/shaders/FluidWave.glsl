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
