// The house light and haze. A scene changes them through ShaderGlobals, a material for itself.

//! default _LightDirection -0.42 0.75 -0.51
//! default _LightColor 1.02 1.01 0.98
//! default _ShadeColor 0.79 0.72 0.89
//! default _RimColor 1 0.95 0.97 0.3
//! default _HazeColor 0.835 0.922 0.992 0.85
//! default _HazeRange 35 220
uniform vec3 _LightDirection;  // towards the sun
uniform vec3 _LightColor;      // multiplies what the sun reaches
uniform vec3 _ShadeColor;      // multiplies the rest
uniform vec4 _RimColor;        // alpha: strength
uniform vec4 _HazeColor;       // alpha: the most it hides
uniform vec2 _HazeRange;       // the distances ahead where it begins and where it is full

#ifdef VERTEX
// Not yet limited, so that it stays exact across one huge triangle.
float HazeAt(vec3 position) {
    return (DistanceAhead(position) - _HazeRange.x) / max(_HazeRange.y - _HazeRange.x, 0.001);
}

// What Shade() needs: how the point faces the sun, its rim, and its haze.
vec3 LightAt(Point point) {
    float edge = 1.0 - abs(dot(point.normal, TowardsEye(point.position)));
    // Level ground is always seen at a slant, and must not shine for that.
    float rim = edge * edge * edge * (1.0 - smoothstep(0.7, 1.0, point.normal.y));
    return vec3(dot(point.normal, normalize(_LightDirection)), rim * _RimColor.a, HazeAt(point.position));
}
#endif

#ifdef FRAGMENT
float HazeShare(float haze) {
    haze = clamp(haze, 0.0, 1.0);
    return haze * (2.0 - haze) * _HazeColor.a;
}

vec3 AddHaze(vec3 color, float haze) { return mix(color, _HazeColor.rgb, HazeShare(haze)); }

// Two tones with a soft border, and a gentle slope within each so that round things stay round.
// `glow` lifts the colour out of the light's reach.
vec3 Shade(vec3 color, vec3 light, float glow) {
    float sun = 0.42 * smoothstep(-0.12, 0.26, light.x) + light.x * (0.33 + 0.2 * light.x) + 0.19;
    // Shade also deepens a colour, or butter and peach would turn muddy in it.
    vec3 shade = _ShadeColor * (0.7 + 0.3 * color / max(max(color.r, color.g), max(color.b, 0.01)));
    color *= mix(mix(shade, _LightColor, sun), vec3(1.0), glow);
    return AddHaze(mix(color, _RimColor.rgb, light.y), light.z);
}
#endif
