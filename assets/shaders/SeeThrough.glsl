// A building that steps back: only its nearest surface shows, like tinted glass. The main colour's alpha fades
// it, and its edges least, so that its shape stays readable. It clears altogether around the pony, and
// where it is so near that it would fill the view.
//! name QmShader/CutoutSoftEdge
//! queue 3000
//! blend alpha
//! depth first
#define BLENDED
#include "Common.glsl"

// xy: from the line of sight to the pony, in the hole's radii times z; z: the distance ahead.
VARYING vec3 vFromHole;

#ifdef VERTEX
uniform vec4 _Peephole;  // its middle in the world, and its radius; none at 0

void Aim(Point point) {
    vec3 seen = uToView * point.position, hole = uToView * (_Peephole.xyz - uEye.xyz);
    vFromHole = _Peephole.w > 0.0 ? vec3((seen.xy * hole.z - hole.xy * seen.z) / _Peephole.w, seen.z) : vec3(100.0);
}
#define MOVE Aim
#endif

#ifdef FRAGMENT
float Cover(float rim) {
    float kept = smoothstep(0.45, 1.0, length(vFromHole.xy) / vFromHole.z) * smoothstep(5.0, 11.0, vFromHole.z);
    // Until the fade has begun, the building is whole.
    return min(uColor.a * (1.7 + 6.0 * rim), 1.0) * mix(kept, 1.0, smoothstep(0.4, 1.0, uColor.a));
}
#define PAINT(color) vec4(color.rgb * mix(uColor.rgb, vec3(1.0), 0.8), Cover(light.y))
#endif

#include "Lit.glsl"
