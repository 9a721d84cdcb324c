/*
 * Shows a ring at a building that fills up over a given time, then jumps up and fades. Show
 * creates and starts it, and its own fill tween ends it through Hide. CloseAll ends the listed
 * rings early, and these collapse without the jump.
 */
#include "world/building/widgets/JumpArrows.h"

#include "core/basics/GameConst.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/ui/Slider.h"
#include "world/building/BuildingUnit.h"
#include "world/building/widgets/ScreenFollowing.h"

namespace fw {
namespace {

/// The waits keep the ring from flashing up at every tap.
constexpr float kFillDelay = 0.1f;
constexpr float kFadeInDelay = 0.15f;
constexpr float kFadeInTime = 0.1f;
constexpr float kJumpTime = 0.3f;
constexpr float kJumpHeight = 90;
constexpr float kCollapseTime = 0.15f;

}  // namespace

void JumpArrows::Show(BuildingUnit* buildTarget, float duration) {
    SceneNode* node =
        ToolUtils::InstantiateNodeTemplate(kTemplate, SceneNode::Find(GameConst::UIRootName), true);
    if (!node) return;
    auto* ring = node->Add<JumpArrows>();
    // Fill reads Duration, so it must be set first.
    ring->Duration = duration;
    ring->Fill(buildTarget);
    sJumpArrows.push_back(ring);
}

void JumpArrows::CloseAll() {
    // Swapping the list out first lets Hide run without touching the vector being walked.
    for (JumpArrows* ring : std::exchange(sJumpArrows, {})) ring->Hide(false);
}

void JumpArrows::Awake() {
    mSlider = Node()->Get<Slider>();
    mSlider->SetAlpha(0);
    mSlider->SetValue(0);
    // Flat at first; Fill stretches it to full height.
    Node()->SetLocalScale({1, 0, 1});
}

void JumpArrows::Fill(BuildingUnit* buildTarget) {
    mTargetBuild = buildTarget;
    FollowTarget();
    // The wait is part of the duration: 0.6 gives 0.5 seconds of filling after 0.1 of waiting, so
    // Duration must be above 0.1.
    const float seconds = Duration - kFillDelay;
    Slider* slider = mSlider;
    Tweens::Fade(slider, 1, kFadeInTime).SetEase(Ease::Linear).SetDelay(kFadeInDelay);
    Tweens::Scale(Node(), kOne, seconds).SetEase(Ease::OutBack).SetDelay(kFillDelay);
    Tweens::To(
        slider, [slider] { return slider->Value(); }, [slider](float value) { slider->SetValue(value); },
        1.0f, seconds)
        .SetEase(Ease::Linear)
        .SetDelay(kFillDelay)
        .SetOwner(this)
        .OnComplete([this] { Hide(true); });
}

void JumpArrows::FollowTarget() {
    if (!mTargetBuild) return;
    const Vector3 center = mTargetBuild->ModelBounds().Center();
    // Height 0 puts the ring at the building's foot, not its middle.
    if (const auto point = InterfacePointOver({center.x, 0, center.z})) Node()->SetPosition(*point);
}

void JumpArrows::Hide(bool removeInList) {
    Tweens::Kill(mSlider);
    Tweens::Kill(Node());
    if (removeInList) {
        Tweens::Fade(mSlider, 0, kJumpTime).SetEase(Ease::Linear);
        Tweens::MoveLocal(Node()->Child(0), {0, kJumpHeight, 0}, kJumpTime)
            .SetRelative()
            .SetEase(Ease::InBack);
        // Already gone from the list when CloseAll calls, hence only in this branch.
        std::erase(sJumpArrows, this);
    } else {
        Tweens::Fade(mSlider, 0, kCollapseTime).SetEase(Ease::Linear);
        Tweens::Scale(Node(), {0, 1, 1}, kCollapseTime).SetEase(Ease::Linear);
    }
    // Long enough for either ending: the jump takes 0.3 seconds, the collapse 0.15.
    Node()->DestroyAfter(kJumpTime);
}

}  // namespace fw
