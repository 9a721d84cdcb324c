// The bubble above a pony's head.

#include "core/components/LifeTime.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ponies/Player.h"
#include "toolkit/motion/BillBoard.h"

namespace fw {
namespace {

const std::string kItemFolder = "Entities/Items/NodeTemplate/";
constexpr int kTicks = 3;
constexpr float kTickEffectLife = 3;
constexpr float kFadeTime = 0.3f;
constexpr float kClosedWidth = 32;

// Joins prefix and number without padding, so "Pos0" with index 2 looks for "Pos02".
SceneNode* Numbered(const SceneNode* tips, const std::string& prefix, int index) {
    return ToolUtils::FindSceneNodeByNameInAllChildren(tips, prefix + std::to_string(index));
}

}  // namespace

// If the anchor or the template is missing, mDialogTips stays null and ShowDialogue and
// HideDialogue do nothing.
void Player::InitTips() {
    SceneNode* anchor = Node()->FindDescendant("location_tips");
    if (anchor) mDialogTips = ToolUtils::InstantiateNodeTemplate(kItemFolder + "DialogBoxTips", anchor, true);
    if (!mDialogTips) return;
    if (auto* collider = mDialogTips->Get<Collider>()) collider->SetEnabled(false);
    // The bubble starts both shrunk to nothing and inactive, so OpenTips has to undo the two
    // together.
    mDialogTips->SetLocalScale(kZero);
    mDialogTips->SetActive(false);
    mDialogTips->Add<BillBoard>();
    mTipsContent = ToolUtils::FindComponent<Label>(mDialogTips, "TipsContent");
    mTipsBg = ToolUtils::FindComponent<Sprite>(mDialogTips, "TipsBg");
    mTipsContent->SetText("");
}

void Player::OpenTips() {
    mDialogTips->SetActive(true);
    mDialogTips->SetLocalScale(kOne);
}

void Player::ShowItem(const std::string& name, int index, float offset) {
    // A slot number that the template lacks leaves the bubble as it was, closed or open.
    SceneNode* slot = Numbered(mDialogTips, "Pos0", index);
    if (!slot) return;
    OpenTips();
    if (SceneNode* item = ToolUtils::InstantiateNodeTemplate(kItemFolder + name, slot, true)) {
        item->SetLocalPosition({0, offset, 0});
        // Remembered so that ResetPos can destroy it; the slot itself stays in the bubble.
        mItemList.emplace_back(item);
    }
}

void Player::SetRight(int index) {
    SceneNode* tick = Numbered(mDialogTips, "PR_Ok_0", index);
    if (!tick) return;
    tick->SetActive(true);
    if (SceneNode* effect = ToolUtils::InstantiateNodeTemplate("Particles/Currect/Currect", tick, true)) {
        effect->Add<AutoDestroy>()->Delay = kTickEffectLife;
    }
}

void Player::ResetPos() {
    // The exchange empties mItemList before anything is destroyed, so a second call finds no items
    // left.
    for (SceneNode* item : std::exchange(mItemList, {})) {
        if (item) item->Destroy();
    }
    for (int index = 1; index <= kTicks; ++index) {
        if (SceneNode* tick = Numbered(mDialogTips, "PR_Ok_0", index)) tick->SetActive(false);
    }
}

void Player::ShowDialogue(const std::string& text) {
    if (!mDialogTips) return;
    // A hide still under way would go on fading the new text, then narrow the bubble and switch it
    // off.
    Tweens::Kill(mTipsBg);
    Tweens::Kill(mTipsContent);
    mTipsContent->SetText(text);
    OpenTips();
    mTipsBg->SetAlpha(1);
    // Read after SetText, because the size follows the text. A label of 400 by 100 gives a
    // background of 100 by 50; this also undoes the width left by HideDialogue.
    mTipsBg->SetSize(glm::trunc(mTipsContent->Size() / Vector2(4, 2)));
    Tweens::Fade(mTipsContent, 1, kFadeTime);
}

void Player::HideDialogue() {
    if (!mDialogTips) return;
    Tweens::Kill(mTipsBg);
    Tweens::Kill(mTipsContent);
    Tweens::Fade(mTipsContent, 0, kFadeTime);
    Tweens::Fade(mTipsBg, 0, kFadeTime);
    // The width waits for the fades: they end at 0.3 s, the narrowing to 32 ends at 0.6 s, and
    // then the node is switched off.
    Tweens::Width(mTipsBg, kClosedWidth, kFadeTime)
        .SetDelay(kFadeTime)
        .SetEase(Ease::InOutBack)
        .OnComplete([this] { mDialogTips->SetActive(false); });
}

}  // namespace fw
