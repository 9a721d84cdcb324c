/*
 * Scalar, angle, vector and rotation helpers on top of GLM, without shared state. UnitOrZero turns
 * vectors that are too short into zero, and the rotation builders rely on that zero to fall back
 * to no rotation or to another construction. Angles come in and go out in degrees; radians appear
 * only around the trigonometry.
 */
#include "engine/math/Math.h"

namespace fw {
namespace {

constexpr float kTiny = 1e-6f;

template <class V>
V UnitOrZero(const V& vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : V(0);
}

Vector3 AnyPerpendicular(const Vector3& direction) {
    // The helper axis must not be nearly parallel to `direction`, or the cross product would
    // vanish. Within about 26 degrees of vertical, forward replaces up.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

/// Rounding leaves an unturned axis a hair below zero, which must not read as 360.
float ReadableDegrees(double radians) {
    const float degrees = static_cast<float>(radians * (180 / 3.14159265358979323846));
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // floor rounds down for negative values as well: Repeat(-30, 360) is -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, which lies outside the half-open range;
    // it becomes 0, as does NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // A triangle wave with a period of 2 * length: for length 3, value 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn of 340 becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // A negative `maxStep` moves away from `to`; only then does the zero test matter, as it
    // prevents a division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector2 Normalized(const Vector2& vector) {
    return UnitOrZero(vector);
}
Vector3 Normalized(const Vector3& vector) {
    return UnitOrZero(vector);
}

float Angle(const Vector3& a, const Vector3& b) {
    // Both arguments scale with the two lengths, so nothing needs normalising, and atan2 stays
    // accurate near 0 and 180 where acos does not. Adding 0.0f turns a negative zero into a
    // positive one, for which atan2 gives 0 instead of 180.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

Quaternion FromEuler(const Vector3& degrees) {
    return glm::angleAxis(Radians(degrees.y), Vector3(0, 1, 0)) *
           glm::angleAxis(Radians(degrees.x), Vector3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), Vector3(0, 0, 1));
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // m[2] is where +z ends up: (sin yaw * cos pitch, -sin pitch, cos yaw * cos pitch). As
    // cosPitch is not negative, pitch reads as 0 to 90 or 270 to 360.
    const double sinPitch = -m[2][1];
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = ReadableDegrees(std::atan2(sinPitch, cosPitch));
    // Looking straight up or down, yaw and roll share an axis: yaw takes the whole turn.
    if (cosPitch < 1e-5) return {pitch, ReadableDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ReadableDegrees(std::atan2(m[2][0], m[2][2])),
            ReadableDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(Radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vector3 x = Normalized(glm::cross(up, z));
    // When `forward` runs along `up`, the cross product vanishes and `up` cannot settle the roll,
    // so the shortest turn from +z is used.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions leave no cross product to serve as the axis, so any perpendicular one
    // does for the half turn.
    if (cosine < -1 + kTiny) return AngleAxis(180, AnyPerpendicular(a));
    // This is the half-angle quaternion times 2 * cos(angle / 2), so normalising is enough: a
    // right angle gives (1, axis), then (0.707, 0.707 * axis). A zero input gives (1, 0, 0, 0), no
    // turn.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(a, b)));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // q and -q are the same rotation; the absolute w picks the shorter turn, at most 180 degrees.
    return Degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace fw
