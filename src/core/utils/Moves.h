#pragma once

#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"

namespace fw::ToolUtils {

/// Kills the node's tweens and takes it to a world position and rotation. The tween returned ends last.
inline Tween MoveAndTurn(SceneNode* node, const Vector3& position, const Quaternion& rotation, float seconds,
                         float delay, Ease ease) {
    Tweens::Kill(node);
    Tweens::Rotate(node, rotation, seconds).SetDelay(delay).SetEase(ease);
    return Tweens::Move(node, position, seconds).SetDelay(delay).SetEase(ease);
}

}  // namespace fw::ToolUtils
