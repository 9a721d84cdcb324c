// What the engine gives every shader. Positions are measured from the eye, along the world's axes.

uniform vec4 uColor;        // the material's main colour
uniform vec3 uBendAndTime;  // see Project() and Time()

// Game seconds.
float Time() { return uBendAndTime.z; }

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 6) in mat3x4 aPlacement;  // the rows of this instance's matrix

uniform mat4 uProjection;
uniform mat3 uToView;
uniform vec4 uEye;          // xyz: its place in the world; w: 1 when orthographic
uniform vec4 uTextureRect;  // tiling, offset

// A shader that lays down its depth first is drawn twice, and both must agree.
invariant gl_Position;

#ifdef SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uJoints[MAX_JOINTS * 3];

mat3x4 Joint(float index) {
    int row = int(index) * 3;
    return mat3x4(uJoints[row], uJoints[row + 1], uJoints[row + 2]);
}
#endif

struct Point {
    vec3 position;
    vec3 normal;
};

// A point of the mesh, skinned and placed.
Point Place(vec3 position, vec3 normal) {
#ifdef SKINNED
    mat3x4 pose = Joint(aJoints.x) * aWeights.x + Joint(aJoints.y) * aWeights.y +
                  Joint(aJoints.z) * aWeights.z + Joint(aJoints.w) * aWeights.w;
    position = vec4(position, 1.0) * pose;
    normal = vec4(normal, 0.0) * pose;
#endif
    // The cofactors keep a normal upright under an uneven or mirroring scale.
    vec3 x = aPlacement[0].xyz, y = aPlacement[1].xyz, z = aPlacement[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    normal = normal * cofactors * (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    return Point(vec4(position, 1.0) * aPlacement, normal * inversesqrt(max(dot(normal, normal), 1e-36)));
}

Point Place() { return Place(aPosition, aNormal); }

// Only for patterns: it is too coarse for geometry far from the origin.
vec3 InWorld(vec3 position) { return position + uEye.xyz; }
float DistanceAhead(vec3 position) { return (uToView * position).z; }
vec3 TowardsEye(vec3 position) { return uEye.w > 0.5 ? vec3(0.0, 0.0, -1.0) * uToView : -normalize(position); }
vec2 MainUv() { return aUv * uTextureRect.xy + uTextureRect.zw; }

// The value for gl_Position, with the world's bend: the global "_Offset" at "_BendDistance" (100) ahead.
vec4 Project(vec3 position) {
    vec3 seen = uToView * position;
    float ahead = max(seen.z, 0.0);
    seen.xy += uBendAndTime.xy * ahead * ahead;
    return uProjection * vec4(seen, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;  // the main texture; plain white unless TEXTURED
out vec4 oColor;
#endif
