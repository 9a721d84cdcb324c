/*
 * Runs the life of a popup: waking finds the parts, hides the node and wires the buttons, Show and
 * DoShow pop the content in, and Hide pops it out and may destroy the node. The touch-swallowing
 * layer is up from the start of a move until OnShowedOver or OnHidedOver takes it down and updates
 * PopupCount through SetShowed. mContentScale holds the full size during a move, so that an
 * interrupting call can use it.
 */
#include "toolkit/popups/PopupBoxBase.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace fw {
namespace {

constexpr std::string_view kDoShow = "DoShow";
constexpr int kTouchLayerDepth = 999;
/// The dimming goes on well after the content has arrived.
constexpr float kDimTime = 3;
constexpr float kUndimTime = 0.3f;

}  // namespace

SceneNode* PopupBoxBase::Instantiate(std::string_view templatePath, std::string_view parentPath) {
    if (parentPath.empty()) return ToolUtils::InstantiateNodeTemplate(templatePath);
    return ToolUtils::InstantiateNodeTemplate(templatePath, SceneNode::Find(parentPath), true);
}

void PopupBoxBase::SuperAwake() {
    mContent = Node()->FindChild("content");
    if (!mContent) Log::Error("Need a content in the scenenode!");
    if (const SceneNode* mask = Node()->FindChild("mask")) mMask = mask->Get<Sprite>();
    if (!mMask) Log::Error("Need a mask in the scenenode!");
    Node()->SetActive(false);
    mEventMask = WidgetToolsExtends::AddTouchBlocker(Node(), "PopupMenu Event Mask", kTouchLayerDepth);
    for (Button* button : Node()->GetAllInChildren<Button>(true)) {
        button->OnClick.Add(this, [this, button] { OnButtonClick(button->Node()->Name()); });
    }
}

void PopupBoxBase::Show(float delay, EventPopupBoxBase onshowed) {
    if (!mContent || !mMask) return;
    OnBeginShow();
    Node()->SetActive(true);
    mContent->SetActive(false);
    // Up before the delay too, so touches are already swallowed while the show is waiting.
    mEventMask->Node()->SetActive(true);
    mOnShowed = std::move(onshowed);
    mMask->SetAlpha(0);
    Tweens::Kill(mMask);
    // A show or hide under way has the content part grown or shrunk; the new show starts from its full size.
    Tweens::Kill(mContent);
    if (mContentScale) mContent->SetLocalScale(*mContentScale);
    // A second Show during the delay replaces the first, rather than popping in twice.
    CancelCalls(kDoShow);
    if (delay > 0) {
        CallAfter(kDoShow, delay, [this] { DoShow(); });
    } else {
        DoShow();
    }
}

void PopupBoxBase::DoShow() {
    Tweens::Fade(mMask, mMaskAlpha, kDimTime);
    mEventMask->Node()->SetActive(true);
    mContentScale = mContent->LocalScale();
    BaseAction::ActionShowDialog(mContent, mPopType, [this](SceneNode*) {
        mContentScale.reset();
        // Runs a copy, as the callback may call Show again and replace mOnShowed while it is
        // running.
        if (const Action callback = mOnShowed) callback();
        if (IsAlive()) OnShowedOver();
    });
}

void PopupBoxBase::Hide(EventPopupBoxBase onhide, bool autoDestroy) {
    if (!mContent || !mMask) return;
    OnBeginHide();
    mOnHide = std::move(onhide);
    // A delayed show still waiting would otherwise bring the popup up after the hiding.
    CancelCalls(kDoShow);
    Tweens::Kill(mMask);
    Tweens::Fade(mMask, 0, kUndimTime);
    mEventMask->Node()->SetActive(true);
    // Hiding in mid-show must keep the size already stored: at a present scale of 0.3 on the way
    // to 1, reading it here would make 0.3 the full size.
    if (!mContentScale) mContentScale = mContent->LocalScale();
    BaseAction::ActionHideDialog(mContent, mPopType, [this, autoDestroy](SceneNode* content) {
        mContentScale.reset();
        if (const Action callback = mOnHide) callback();
        if (!IsAlive()) return;
        content->SetLocalScale(kOne);
        Node()->SetActive(false);
        OnHidedOver();
        if (autoDestroy) Node()->Destroy();
    });
}

void PopupBoxBase::OnBeginShow() {
    Common::PlaySoundEffect("Common:button");
}

void PopupBoxBase::OnBeginHide() {
    Common::PlaySoundEffect("Common:button");
}

void PopupBoxBase::OnShowedOver() {
    mEventMask->Node()->SetActive(false);
    SetShowed(true);
}

void PopupBoxBase::OnHidedOver() {
    mEventMask->Node()->SetActive(false);
    SetShowed(false);
}

void PopupBoxBase::SetShowed(bool showed) {
    // Counts changes, not calls: showing a shown popup again adds nothing, and destroying one that
    // was never shown takes nothing away.
    if (std::exchange(mIsShowed, showed) != showed) PopupCount += showed ? 1 : -1;
}

}  // namespace fw
