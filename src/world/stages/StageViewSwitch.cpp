/*
 * Drives a button that raises OnClickFly once and then ignores taps until InitTimeLimit makes it
 * ready again. Awake finds the nodes, folds the two extra buttons away and makes the first flight
 * ready, and mIsFly carries that readiness to OnClickOperateBtn. Choosing a flight or the near
 * view raises the matching event first and then folds both extra buttons back in.
 */
#include "world/stages/StageViewSwitch.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace fw {
namespace {

constexpr float kFoldOutDistance = 92;

/// Folds the button out to `place`, or away when that is the origin.
void Fold(SceneNode* button, const Vector3& place) {
    const bool isOut = place != kZero;
    const float seconds = isOut ? 0.3f : 0.2f;
    const Ease ease = isOut ? Ease::OutBack : Ease::Linear;
    // Switched before the tween starts, so a button that is still shrinking takes no more touches.
    button->Get<Collider>()->SetEnabled(isOut);
    // Ends a fold still under way; without this, Close soon after Open would leave two tweens
    // pulling the button to different places.
    Tweens::Kill(button);
    Tweens::MoveLocal(button, place, seconds).SetEase(ease);
    Tweens::Scale(button, isOut ? kOne : kZero, seconds).SetEase(ease);
}

void TakeBtnBack(SceneNode* button) {
    Fold(button, kZero);
}

}  // namespace

StageViewSwitch* StageViewSwitch::Generate() {
    return ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/Main/StageViewSwitch",
                                              SceneNode::Find("UI Root/Screen_BottomRight"), true)
        ->Add<StageViewSwitch>();
}

void StageViewSwitch::Awake() {
    mBtnOperate = Node()->FindDescendant("Operate");
    mBtnNearView = InitButton("NearView");
    mBtnFly = InitButton("Fly");
    mTime = ToolUtils::FindComponent<Label>(Node(), "TimeLabel");
    InitTimeLimit();
    mBtnNearView->Get<Button>()->OnClick.Add(this, [this] { OnClickNearViewBtn(); });
    mBtnFly->Get<Button>()->OnClick.Add(this, [this] { OnClickFlyBtn(); });
    mBtnOperate->Get<Button>()->OnClick.Add(this, [this] { OnClickOperateBtn(); });
}

SceneNode* StageViewSwitch::InitButton(std::string_view name) const {
    SceneNode* button = Node()->FindDescendant(name);
    // The same state in which Fold ends for kZero, so that the first Open grows the button from
    // there.
    button->SetLocalPosition(kZero);
    button->SetLocalScale(kZero);
    button->Get<Collider>()->SetEnabled(false);
    return button;
}

void StageViewSwitch::InitTimeLimit() {
    // mIsFly changes inside the delayed call, not in InitTimeLimit itself.
    CallAfter("OnReady", 0, [this] {
        mIsFly = true;
        mTime->SetText("");
        ToolUtils::InstantiateNodeTemplate("Particles/UnLock/UnLock", mBtnOperate, true);
    });
}

void StageViewSwitch::OnClickOperateBtn() {
    // Only this button is held back by mIsFly; "Fly" goes straight to OnClickFlyBtn.
    if (!mIsFly) return;
    OnClickFlyBtn();
    mIsFly = false;
    Common::PlaySoundEffect("Common:button");
}

void StageViewSwitch::OnClickFlyBtn() {
    OnClickFly.Raise();
    Close();
}

void StageViewSwitch::OnClickNearViewBtn() {
    OnClickNearView.Raise();
    Close();
}

void StageViewSwitch::Open() {
    // One goes up and the other left, away from the screen corner that Generate puts them in and
    // clear of each other.
    Fold(mBtnFly, {0, kFoldOutDistance, 0});
    Fold(mBtnNearView, {-kFoldOutDistance, 0, 0});
}

void StageViewSwitch::Close() {
    TakeBtnBack(mBtnFly);
    TakeBtnBack(mBtnNearView);
}

}  // namespace fw
