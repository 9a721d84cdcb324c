#pragma once

#include "engine/tween/Tween.h"

namespace fw::ToolUtils {

/// Runs `action` once after `delay` seconds of real time, also across a change of scene. `owner` is what
/// the action works on: if that is destroyed first, the action is dropped. An action without an owner
/// always runs, so it must reach nodes and components through handles and test them.
inline Tween AddDelayAction(const Object* owner, float delay, Action action) {
    return Tweens::DelayedAction(owner, delay, std::move(action));
}

}  // namespace fw::ToolUtils
