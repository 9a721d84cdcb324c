// One cell under a lifted building: a rounded tile with a white rim. A red one is in the way; it bears a
// cross and shows through whatever stands on it, the lifted building included.
//! name Editor/Cell
//! queue 3250
//! blend alpha
//! depth test
//! cull off
#include "Common.glsl"

VARYING vec2 vFromCenter;

bool IsTaken() { return uColor.r > 0.6; }

#ifdef VERTEX
void main() {
    vFromCenter = aUv - 0.5;
    gl_Position = Project(Place().position + vec3(0.0, 0.03, 0.0));
    if (IsTaken()) gl_Position.z = -gl_Position.w * 0.999999;
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 at = abs(vFromCenter);
    float pixel = length(fwidth(vFromCenter)) * 0.7;
    float outside = length(max(at - 0.32, 0.0)) - 0.16;
    float rim = smoothstep(-pixel, pixel, outside + 0.06);
    float fromCross = length(at - min((at.x + at.y) * 0.5, 0.16)) - 0.06;
    float white = max(rim, IsTaken() ? smoothstep(pixel, -pixel, fromCross) : 0.0);
    vec3 paint = uColor.rgb * vec3(1.0, 0.92, 1.0) + vec3(0.0, 0.0, 0.42);
    oColor = vec4(mix(paint, vec3(1.0), white), uColor.a * mix(0.78, 0.95, white) * smoothstep(pixel, -pixel, outside));
}
#endif
