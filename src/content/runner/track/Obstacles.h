#pragma once

#include "engine/math/Math.h"

namespace fw {
class SceneNode;
}

/// The props at the track's size, with their tags and colliders. Each stands on `at`. The colliders are a
/// little smaller than the models, so that what looks like a near miss is one.
namespace fw::content::runner {

void AddFence(SceneNode* group, const Vector3& at);
void AddBale(SceneNode* group, const Vector3& at);
void AddStack(SceneNode* group, const Vector3& at);
/// Sets off as the runner nears, and meets it about 20 units before `at`.
void AddRollingCart(SceneNode* group, const Vector3& at);
void AddBarrel(SceneNode* group, const Vector3& at);
void AddPot(SceneNode* group, const Vector3& at);
void AddJumpPad(SceneNode* group, const Vector3& at);

}  // namespace fw::content::runner
