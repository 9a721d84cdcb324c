// A pony's features, drawn over its head so that they are crisp at any size. The uvs are a map of the face in
// world units, centred between the eyes. The print is face paint.
//! name Pony/Face
//! queue 2010
//! blend premultiplied
//! depth decal
#include "Common.glsl"
#include "Light.glsl"
#include "Print.glsl"

uniform vec4 _EyeShape;   // half width, half height, slant, height of the resting lid in eye radii
uniform vec4 _Lashes;     // how many (up to 3), their length, 1 for lower lashes, the brows' slant
uniform vec4 _Iris;       // alpha: its radius in eye radii
uniform vec4 _IrisGlow;   // alpha: the highlight is round (0), a sparkle (1) or a heart (2)
uniform vec4 _EyeShadow;
uniform vec4 _Mouth;      // half width, how open at rest, 1 for a tongue, 1 for two curves
uniform vec4 _Mood;       // joy, sorrow, open mouth, blink

VARYING vec2 vUv;
VARYING vec3 vModelled;
VARYING vec3 vLight;

#ifdef VERTEX
void main() {
    Point point = Place();
    vUv = aUv;
    vModelled = aPosition;
    vLight = LightAt(point);
    gl_Position = Project(point.position);
}
#endif

#ifdef FRAGMENT
const vec3 kLine = vec3(0.25, 0.13, 0.29);
const vec3 kLip = vec3(0.56, 0.27, 0.4);
const vec3 kBlush = vec3(1.0, 0.5, 0.62);
const vec2 kEyeCenter = vec2(0.128, 0.01);
const float kPaintedWidth = 0.32;

vec4 gPaint = vec4(0.0);
// A pixel's size in the units of what is being drawn.
float gPixel;

void Lay(vec3 color, float cover) { gPaint = mix(gPaint, vec4(color, 1.0), cover); }
float Within(float d) { return clamp(0.5 - d / gPixel, 0.0, 1.0); }

float Stroke(vec2 p, vec2 from, vec2 to, float fromRadius, float toRadius) {
    vec2 line = to - from;
    float along = clamp(dot(p - from, line) / dot(line, line), 0.0, 1.0);
    return length(p - from - line * along) - mix(fromRadius, toRadius, along);
}

float Highlight(vec2 p) {
    if (_IrisGlow.a < 0.5) return length(p) - 0.25;
    p.x = abs(p.x);
    if (_IrisGlow.a > 1.5) return Stroke(p, vec2(0.13, 0.08), vec2(0.0, -0.2), 0.16, 0.04);
    p.y = abs(p.y);
    return Stroke(p.x > p.y ? p.yx : p, vec2(0.0), vec2(0.0, 0.36), 0.14, 0.02);
}

float Lash(vec2 p, vec2 root, vec2 heading, float number) {
    return number > _Lashes.x ? 1.0 : Stroke(p, root, root + heading * _Lashes.y, 0.1, 0.022);
}

// `p` is in eye radii with x away from the nose; `side` is 1 for the right eye.
void OpenEye(vec2 p, float side, float shut) {
    float lid = mix(min(_EyeShape.w, 1.15 - 0.6 * _Mood.y), -0.6, shut);
    float lidSlope = -0.38 * _Mood.y;
    float ball = length(p) - 1.0;
    float belowLid = p.y - lid - lidSlope * p.x + 0.22 * p.x * p.x;
    float cheek = -p.y - 0.93 + 0.9 * _Mood.x - 0.1 * p.x * p.x;
    float opening = max(max(ball, belowLid), cheek);

    float line = max(max(length(p - vec2(0.035, 0.085)) - 1.075, belowLid - 0.17), cheek);
    line = min(line, opening - 0.03 * smoothstep(-0.9, 0.0, p.y));
    float drop = min(lid + lidSlope - 0.85, 0.0);
    line = min(line, Lash(p, vec2(0.95, 0.42 + drop * 0.6), vec2(0.95, 0.35 + drop * 0.4), 1.0));
    line = min(line, Lash(p, vec2(0.78, 0.72 + drop * 0.9), vec2(0.72, 0.66 + drop * 0.4), 2.0));
    line = min(line, Lash(p, vec2(0.52, 0.94 + drop), vec2(0.45, 0.8 + drop * 0.3), 3.0));
    if (_Lashes.z > 0.5) {
        line = min(line, Stroke(p, vec2(0.86, -0.5), vec2(1.1, -0.66), 0.06, 0.02));
        line = min(line, Stroke(p, vec2(0.66, -0.74), vec2(0.84, -0.97), 0.06, 0.02));
    }
    Lay(kLine, Within(line));

    vec2 q = p - vec2(-0.12, -0.03);
    float r = length(q * vec2(1.0, 0.95)) / _Iris.a;
    vec3 iris = mix(_Iris.rgb * 0.55, _Iris.rgb, smoothstep(0.7, -0.1, q.y));
    iris = mix(iris, _IrisGlow.rgb, smoothstep(0.62, 0.1, length((q - vec2(0.0, -0.68)) * vec2(0.7, 1.2))));
    iris = mix(iris, kLine, smoothstep(0.82, 1.02, r) * 0.8);
    iris = mix(iris, kLine * 0.7, Within((length(q - vec2(0.0, 0.05)) / _Iris.a - 0.56) * _Iris.a));
    vec3 white = mix(vec3(1.0), vec3(0.84, 0.8, 0.93), smoothstep(0.2, 0.9, p.y));
    vec3 eye = mix(white, iris, Within((r - 1.0) * _Iris.a));
    // The light comes from one side for both eyes.
    vec2 lit = vec2(q.x * side, q.y);
    float shine = min(Highlight(lit - vec2(0.27, min(0.38, lid - 0.35))), length(lit - vec2(-0.33, -0.36)) - 0.115);
    Lay(mix(eye, vec3(1.1), Within(shine)), Within(opening));
}

// `arch` is 1 for a laughing eye and -1 for a sleeping one.
void ShutEye(vec2 p, float arch) {
    float x = clamp(p.x, -0.88, 0.92);
    float base = -0.22;
    float height = base + arch * 0.48 * (1.0 - x * x);
    float slope = arch * 0.96 * x;
    float line = length(vec2(p.x - x, (p.y - height) * inversesqrt(1.0 + slope * slope))) - 0.125 + 0.05 * x * x;
    line = min(line, Lash(p, vec2(0.88, base + arch * 0.1), vec2(0.9, arch * 0.3), 1.0));
    line = min(line, Lash(p, vec2(0.66, base + arch * 0.27), vec2(0.65, arch * 0.65), 2.0));
    Lay(kLine, Within(line));
}

void Eye(vec2 face, float side) {
    vec2 p = (face - kEyeCenter) / _EyeShape.xy;
    p.y -= _EyeShape.z * p.x;
    Lay(_EyeShadow.rgb, _EyeShadow.a * Within(length(p - vec2(0.1, 0.24)) - 1.14) * smoothstep(-0.3, 0.4, p.y));
    float browX = clamp(p.x, -0.4, 0.4);
    float browY = 1.47 + 0.1 * _Mood.x + (_Lashes.w - 0.55 * _Mood.y) * browX - 0.45 * browX * browX;
    Lay(kLip, 0.6 * Within(length(p - vec2(browX, browY)) - 0.062 + 0.15 * browX * browX));

    float shut = max(_Mood.w, smoothstep(0.25, 0.75, _Mood.x));
    if (shut > 0.85) {
        ShutEye(p, _Mood.x > 0.4 ? 1.0 : -1.0);
    } else {
        OpenEye(p, side, shut * (1.0 - _Mood.x));
    }
}

// `p` is the muzzle as seen from the front, centred on the mouth.
void Muzzle(vec2 p) {
    vec2 nostril = p - vec2(0.042, 0.052);
    nostril.y -= 0.35 * nostril.x;
    Lay(kLip, 0.62 * Within(length(nostril * vec2(0.8, 1.1)) - 0.0078));

    float halfWidth = _Mouth.x * (1.0 - 0.35 * _Mood.y);
    float x = min(p.x, halfWidth), across = x / halfWidth;
    float curve = mix(across * across, 2.4 * (across - 0.4) * (across - 0.4), _Mouth.w);
    float lip = (curve - 0.3) * 0.019 * (1.0 - 1.8 * _Mood.y);
    float open = max(_Mouth.y, _Mood.z);
    float gape = max(p.y - lip, (length((p - vec2(0.0, 0.008)) / vec2(halfWidth * 0.84, 0.008 + 0.042 * open)) - 1.0) * 0.03);
    vec3 inside = mix(kLip * 0.85, vec3(1.0, 0.56, 0.64), Within(length(p - vec2(0.0, -0.016 - 0.032 * open)) - 0.026));
    Lay(inside, Within(gape) * step(0.05, open));
    float tongue = max(Stroke(p, vec2(0.0), vec2(0.0, -0.016), 0.016, 0.015), p.y - lip);
    Lay(vec3(1.0, 0.5, 0.62), Within(tongue) * _Mouth.z);
    Lay(kLip, Within(length(vec2(p.x - x, (p.y - lip) * 0.85)) - 0.0034));
}

void main() {
    vec2 face = vec2(abs(vUv.x), vUv.y);
    float pixel = 0.75 * length(vec2(length(dFdx(vUv)), length(dFdy(vUv))));
    float muzzlePixel = 0.75 * length(vec2(length(dFdx(vModelled.xy)), length(dFdy(vModelled.xy))));

    Lay(kBlush, (0.5 + 0.2 * _Mood.x) * smoothstep(0.05, 0.018, length((face - vec2(0.19, -0.08)) * vec2(0.85, 1.25))));
#ifdef TEXTURED
    vec3 cover = InkCover(face / kPaintedWidth + vec2(0.0, 0.5));
    Lay(_FirstInk.rgb, cover.x);
    Lay(_SecondInk.rgb, cover.y);
    Lay(_ThirdInk.rgb, cover.z);
#endif
    gPixel = pixel / _EyeShape.x;
    Eye(face, sign(vUv.x));
    gPixel = muzzlePixel;
    if (vModelled.z > 0.405) Muzzle(vec2(abs(vModelled.x), vModelled.y - 0.682));

    vec3 light = vec3(clamp(vLight.x, -1.0, 1.0), 0.0, vLight.z);
    oColor = vec4(Shade(gPaint.rgb / max(gPaint.a, 0.001), light, 0.6), 1.0) * gPaint.a;
}
#endif
