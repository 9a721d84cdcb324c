// A soap bubble: clear in the middle, pearly towards its rim, with one glint.
//! name Bubble
//! queue 3000
//! blend alpha
//! depth test
#include "Common.glsl"

VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
void main() {
    Point point = Place();
    vNormal = point.normal;
    vToEye = TowardsEye(point.position);
    gl_Position = Project(point.position);
}
#endif

#ifdef FRAGMENT
void main() {
    vec3 normal = normalize(vNormal);
    float edge = 1.0 - max(dot(normal, vToEye), 0.0);
    float glint = smoothstep(0.982, 0.99, dot(normal, normalize(vToEye + vec3(-0.7, 0.8, 0.0))));
    vec3 pearl = mix(vec3(1.0, 0.8, 0.95), vec3(0.8, 0.95, 1.0), 0.5 + 0.5 * normal.y);
    float white = max(glint, smoothstep(0.4, 0.55, edge));
    // It ends a little inside the mesh, whose outline has corners.
    float film = (0.06 + 0.9 * smoothstep(0.08, 0.6, edge)) * (1.0 - smoothstep(0.62, 0.67, edge));
    oColor = vec4(mix(pearl, vec3(1.0), white), max(glint * 0.9, film)) * uColor;
}
#endif
