#pragma once

#include <functional>

namespace fw {

class SceneNode;

/// The scale animations with which dialogs open and close. Both are relative to the node's scale at the
/// call, and both cancel the node's earlier tweens along with their callbacks.
namespace BaseAction {

enum class DialogAnimationType {
    Scale = 0,          ///< A bounce of several steps.
    ScaleEaseBack = 1,  ///< One overshooting tween.
};

using OnActionDialogCompleteDelegate = std::function<void(SceneNode*)>;

/// Activates the node and grows it from 0.3 of its scale.
void ActionShowDialog(SceneNode* node, DialogAnimationType kind,
                      OnActionDialogCompleteDelegate onComplete = {});
/// Shrinks the node to 0.1 of its scale and deactivates it. Restoring the scale is up to the caller.
void ActionHideDialog(SceneNode* node, DialogAnimationType kind,
                      OnActionDialogCompleteDelegate onComplete = {});

}  // namespace BaseAction
}  // namespace fw
