// A print: each channel of the main texture is the distance to one ink, which begins at one half.
// A vertex whose u is far below zero takes no print, and with v = 1 no tint either.
uniform vec4 _FirstInk;
uniform vec4 _SecondInk;
uniform vec4 _ThirdInk;

bool IsUnprinted(vec2 uv) { return uv.x < -500.0; }

#ifdef FRAGMENT
vec3 InkCover(vec2 uv) {
    vec3 level = texture(uTexture, uv).rgb - 0.5;
    vec3 cover = clamp(level / clamp(fwidth(level), 0.004, 0.9) + 0.5, 0.0, 1.0);
    return IsUnprinted(uv) ? vec3(0.0) : cover * vec3(_FirstInk.a, _SecondInk.a, _ThirdInk.a);
}
#endif
