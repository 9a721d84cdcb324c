/*
 * Runs the button box over a lifted building from popping up to shrinking away. Show creates the
 * box, registers it in the shared list and sets its buttons; from then on it follows the building
 * in each Update and passes clicks to the callback. The flag mIsPlaying is true only between Open
 * and Hide, and it keeps a closing box from taking clicks or closing twice.
 */
#include "world/building/widgets/BuildOperateBox.h"

#include "core/basics/GameConst.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "world/building/BuildingUnit.h"
#include "world/building/widgets/ScreenFollowing.h"

namespace fw {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kFadeInTime = 0.2f;
constexpr float kLingerTime = 0.5f;
/// The share of the way to the building that it goes in a second.
constexpr float kFollowRate = 12;

}  // namespace

void BuildOperateBox::Show(BuildingUnit* buildTarget, std::function<EventClickOpButton> callback,
                           bool canRotate, bool canCopy, bool canPlace, bool canRemove) {
    // The earlier box must leave the list first, since BoxOf returns the first match and would go
    // on finding it.
    if (BuildOperateBox* earlier = BoxOf(buildTarget)) earlier->Hide(true, 0);
    SceneNode* node =
        ToolUtils::InstantiateNodeTemplate(kTemplate, SceneNode::Find(GameConst::UIRootName), true);
    if (!node) return;
    auto* box = node->Add<BuildOperateBox>();
    box->OnClickOpButton.Add(buildTarget, std::move(callback));
    box->Open(buildTarget);
    sOperateBoxes.push_back(box);
    // Finds the box through the list, so it has to come after the push_back.
    ChangeBtnState(buildTarget, canRotate, canCopy, canPlace, canRemove);
}

BuildOperateBox* BuildOperateBox::BoxOf(const BuildingUnit* building) {
    for (BuildOperateBox* box : sOperateBoxes) {
        if (box->mBuildTarget == building) return box;
    }
    return nullptr;
}

void BuildOperateBox::ChangeBtnState(const BuildingUnit* buildTarget, bool canRotate, bool canCopy,
                                     bool canPlace, bool canRemove) {
    BuildOperateBox* box = BoxOf(buildTarget);
    if (!box) return;
    box->CanRemove = canRemove;
    box->CanPlace = canPlace;
    box->CanCopy = canCopy;
    box->CanRotate = canRotate;
    box->mRemoveBtn->SetEnabled(canRemove);
    box->mPlaceBtn->SetEnabled(canPlace);
    box->mCopyBtn->SetEnabled(canCopy);
    box->mRotateBtn->SetEnabled(canRotate);
}

void BuildOperateBox::CloseAll() {
    // The list is emptied before the loop, and Hide is told not to erase, so nothing changes the
    // vector being walked.
    for (BuildOperateBox* box : std::exchange(sOperateBoxes, {})) box->Hide(false, 0);
}

void BuildOperateBox::Open(BuildingUnit* buildTarget) {
    mBuildTarget = buildTarget;
    mRemoveBtn = Bind("Remove", &BuildOperateBox::OnClickRemove);
    mPlaceBtn = Bind("Place", &BuildOperateBox::OnClickPlace);
    mCopyBtn = Bind("Copy", &BuildOperateBox::OnClickCopy);
    mRotateBtn = Bind("Rotate", &BuildOperateBox::OnClickRotate);
    // With mIsPlaying still false the share is 1, so the box starts right over the building
    // instead of gliding in from the template's place.
    ResetBoxPosition();
    mIsPlaying = true;

    mRoot = ToolUtils::FindComponent<Widget>(Node(), "Root");
    mRoot->SetAlpha(0);
    mRoot->Node()->SetLocalScale(kZero);
    Tweens::Scale(mRoot->Node(), kOne, kPopTime).SetEase(Ease::OutBack);
    Tweens::Fade(mRoot, 1, kFadeInTime).SetEase(Ease::Linear);
}

Button* BuildOperateBox::Bind(std::string_view name, void (BuildOperateBox::*handler)()) {
    auto* button = ToolUtils::FindComponent<Button>(Node(), name);
    button->OnClick.Add(this, std::bind_front(handler, this));
    return button;
}

void BuildOperateBox::ResetBoxPosition() {
    if (!mBuildTarget) return;
    const Bounds model = mBuildTarget->ModelBounds();
    // Aims above the middle of the model's top. Without a point there the box stays where it is.
    const auto goal = InterfacePointOver({model.Center().x, model.Max.y, model.Center().z});
    if (!goal) return;
    // At 60 frames a second the share is 12 / 60 = 0.2 of the remaining way; the cap stops a long
    // frame from overshooting. After Hide the share is 1 again, so a shrinking box sticks to its
    // building.
    const float share = mIsPlaying ? std::min(Time::Delta() * kFollowRate, 1.0f) : 1;
    Node()->SetPosition(Mix(Node()->Position(), *goal, share));
}

void BuildOperateBox::OnClickButton(ButtonType type) {
    // A second finger may still be on a button when the first has closed the box.
    if (!mIsPlaying) return;
    OnClickOpButton.Raise(type);
    // The callback may already have closed this box, for instance through CloseAll; Hide then
    // returns at once.
    if (type != ButtonType::Rotate) Hide(true, 0);
}

void BuildOperateBox::Hide(bool removeInList, float delay) {
    if (!std::exchange(mIsPlaying, false)) return;
    // The buttons stay visible while they shrink but take no more touches.
    for (const Button* button : {mRemoveBtn, mPlaceBtn, mCopyBtn, mRotateBtn})
        button->Node()->Get<Collider>()->SetEnabled(false);
    // Stops the opening tweens, which might otherwise still be driving the same alpha and scale.
    Tweens::Kill(mRoot);
    Tweens::Kill(mRoot->Node());
    Tweens::Scale(mRoot->Node(), kZero, kPopTime).SetEase(Ease::InBack);
    Tweens::Fade(mRoot, 0, kPopTime).SetEase(Ease::Linear);
    if (removeInList) std::erase(sOperateBoxes, this);
    // The delay holds back only the removal; the shrinking starts now and its 0.3 seconds fit
    // within the 0.5 of lingering.
    Node()->DestroyAfter(delay + kLingerTime);
}

}  // namespace fw
