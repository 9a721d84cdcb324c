// Ponies and what they wear. The vertex alpha is how open a point lies to the light. With "_HueFactor" above
// zero the key colour takes the main colour's hue, and the other colours keep their distance from it.
//! default _HueFactor -1
#include "Common.glsl"
#include "Light.glsl"
#include "Print.glsl"

uniform float _HueFactor;
uniform vec4 _KeyColor;

VARYING vec4 vColor;
VARYING vec3 vLight;
#ifdef TEXTURED
VARYING vec2 vUv;
flat VARYING vec3 vFirstInk;
flat VARYING vec3 vSecondInk;
flat VARYING vec3 vThirdInk;
#endif

#ifdef VERTEX
// Hue in turns, saturation, value.
vec3 ToHsv(vec3 c) {
    float high = max(c.r, max(c.g, c.b)), range = high - min(c.r, min(c.g, c.b));
    vec3 lead = (c.gbr - c.brg) / max(range, 0.0001) + vec3(0.0, 2.0, 4.0);
    return vec3((high == c.r ? lead.x : high == c.g ? lead.y : lead.z) / 6.0, range / max(high, 0.0001), high);
}

vec3 FromHsv(vec3 c) {
    vec3 pure = clamp(abs(fract(c.x + vec3(3.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return c.z * mix(vec3(1.0), pure, c.y);
}

vec3 Tinted(vec3 color) {
    if (_HueFactor <= 0.0) return color;
    vec3 own = ToHsv(color), key = ToHsv(_KeyColor.rgb);
    float apart = fract(own.x - key.x + 0.5) - 0.5;
    // A pale garment is deepened, or its tint would not show.
    float deepen = max(0.42 - key.y, 0.0) * (1.0 - smoothstep(0.05, 0.3, distance(color, _KeyColor.rgb)));
    return FromHsv(vec3(ToHsv(uColor.rgb).x + apart * 0.3, min(own.y + deepen, 0.68), own.z));
}

void main() {
    Point point = Place();
    vColor = vec4(IsUnprinted(aUv) && aUv.y > 0.5 ? aColor.rgb : Tinted(aColor.rgb), aColor.a);
    vLight = LightAt(point);
    vLight.y = dot(point.normal, TowardsEye(point.position));
#ifdef TEXTURED
    vUv = aUv;
    vFirstInk = Tinted(_FirstInk.rgb);
    vSecondInk = Tinted(_SecondInk.rgb);
    vThirdInk = Tinted(_ThirdInk.rgb);
#endif
    gl_Position = Project(point.position);
}
#endif

#ifdef FRAGMENT
const vec3 kCrease = vec3(0.78, 0.62, 0.78);
// Soft toys scatter light, so their shade is lighter and warmer than that of the world around them.
const vec3 kWarmShade = vec3(1.08, 1.04, 0.99);
const float kSoftness = 0.24;

void main() {
    vec4 color = clamp(vColor, 0.0, 1.0);
    vec3 light = vec3(clamp(vLight.x, -1.0, 1.0), 0.0, vLight.z);
#ifdef TEXTURED
    vec3 cover = InkCover(vUv);
    color.rgb = mix(mix(mix(color.rgb, vFirstInk, cover.x), vSecondInk, cover.y), vThirdInk, cover.z);
#endif
#ifdef TWO_SIDED
    if (!gl_FrontFacing) light.x = -light.x;
    // Sun shines through cloth and feathers, so their far sides are not dull.
    light.x = max(light.x, -0.3 * light.x);
#endif
    // In place of the house rim, a darker edge sets a pale pony off from what is behind it.
    color.a *= mix(0.3, 1.0, smoothstep(0.0, 0.5, abs(vLight.y)));
    vec3 warmth = mix(kWarmShade, vec3(1.0), clamp(light.x * 2.5, 0.0, 1.0));
    oColor = vec4(Shade(color.rgb * warmth * mix(kCrease, vec3(1.0), color.a), light, kSoftness), 1.0);
}
#endif
