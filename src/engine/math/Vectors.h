#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fw {

/// Space is left-handed: x right, y up, z forward. Vectors start as zero; quaternions and matrices
/// start as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kZero{0, 0, 0};
inline const Vector3 kOne{1, 1, 1};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

}  // namespace fw
