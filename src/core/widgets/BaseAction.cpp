/*
 * Opens and closes dialogs by tweening the scale of their node. Both functions cancel running
 * tweens, read the current scale as the base, choose a bounce or a single eased tween, and attach
 * the completion callback to it.
 */
#include "core/widgets/BaseAction.h"

#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"

namespace fw::BaseAction {
namespace {

constexpr float kShowFrom = 0.3f;
constexpr float kHideTo = 0.1f;
constexpr float kShowTime = 0.6f;
constexpr float kHideTime = 0.4f;

struct BounceStep {
    float Factor;
    float Seconds;
};

// Each factor applies to the base scale and not to the step before. From a base of 2, the factors
// 1.2, 0.8 and 1 give 2.4, 1.6 and 2.
Tween Bounce(SceneNode* node, const Vector3& scale, std::initializer_list<BounceStep> steps) {
    const Tween sequence = Tweens::Sequence(node);
    for (const BounceStep& step : steps) {
        sequence.Append(Tweens::Scale(node, scale * step.Factor, step.Seconds));
    }
    return sequence;
}

}  // namespace

void ActionShowDialog(SceneNode* node, DialogAnimationType kind, OnActionDialogCompleteDelegate onComplete) {
    Tweens::Kill(node);
    // This is also the scale the dialog ends at, so after a hide the caller must restore the scale
    // before showing it again.
    const Vector3 scale = node->LocalScale();
    // Set before the node is activated, so that it does not appear at full size first.
    node->SetLocalScale(scale * kShowFrom);
    const Tween tween = kind == DialogAnimationType::Scale
                            ? Bounce(node, scale, {{1.2f, 0.2f}, {0.8f, 0.1f}, {1, 0.1f}})
                            : Tweens::Scale(node, scale, kShowTime).SetEase(Ease::OutBack);
    tween.OnComplete([node, onComplete] {
        if (onComplete) onComplete(node);
    });
    node->SetActive(true);
}

void ActionHideDialog(SceneNode* node, DialogAnimationType kind, OnActionDialogCompleteDelegate onComplete) {
    Tweens::Kill(node);
    const Vector3 scale = node->LocalScale();
    const Tween tween = kind == DialogAnimationType::Scale
                            ? Bounce(node, scale, {{1.3f, 0.2f}, {kHideTo, 0.2f}})
                            : Tweens::Scale(node, scale * kHideTo, kHideTime).SetEase(Ease::InBack);
    tween.OnComplete([node, onComplete] {
        // The node is switched off before the callback runs, so a callback that activates it again
        // has the last word.
        node->SetActive(false);
        if (onComplete) onComplete(node);
    });
}

}  // namespace fw::BaseAction
