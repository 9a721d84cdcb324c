#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Vectors.h"

namespace fw {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp this allows `low` above `high`.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Blends without limiting `t`, so it can overshoot.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return static_cast<T>(from + (to - from) * t);
}

/// Blends with `t` held within [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// Where `value` lies between `from` (0) and `to` (1), held within [0, 1]; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// InverseLerp with soft ends.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `value` folded to and fro within [0, length].
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);

/// Unit length, or zero for a vector too short to have a direction.
Vector2 Normalized(const Vector2& vector);
Vector3 Normalized(const Vector3& vector);
/// The unsigned angle between two directions in degrees; 0 when either is zero.
float Angle(const Vector3& a, const Vector3& b);

/// Euler angles are degrees, applied about z, then x, then y. A positive turn about y takes +z to +x.
Quaternion FromEuler(const Vector3& degrees);
inline Quaternion FromEuler(float x, float y, float z) {
    return FromEuler(Vector3(x, y, z));
}
/// Each angle in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The rotation that turns +z to `forward`; none for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Along the shorter arc, with `t` held within [0, 1].
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
/// The size of the turn between two rotations, in degrees.
float Angle(const Quaternion& a, const Quaternion& b);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation = kNoRotation,
                      const Vector3& scale = kOne);
inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1));
}

}  // namespace fw
