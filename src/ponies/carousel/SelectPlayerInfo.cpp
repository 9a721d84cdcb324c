/*
 * Shows the level of one pony and reports taps on its frame. SetPlayerKey merely marks the object
 * dirty when the key changes, and Refresh brings the widgets into line with it. Start finds those
 * widgets and hooks up the touch.
 */
#include "ponies/carousel/SelectPlayerInfo.h"

#include "core/progress/GameManager.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr float kFadeTime = 0.3f;

void FadeTo(Sprite* sprite, float alpha) {
    // Ends an earlier fade, which would otherwise pull the alpha towards its own target.
    Tweens::Kill(sprite);
    Tweens::Fade(sprite, alpha, kFadeTime);
}

}  // namespace

SelectPlayerInfo* SelectPlayerInfo::Generate(int key, std::function<EventClick> onClick) {
    auto* info = ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/Select/SelectPlayerInfo",
                                                    SceneNode::Find("UI Root/Screen_Bottom"), true)
                     ->Add<SelectPlayerInfo>();
    info->OnClick.Add(info, std::move(onClick));
    info->SetPlayerKey(key);
    return info;
}

void SelectPlayerInfo::SetPlayerKey(int key) {
    // The initial -100 differs from kNoPony too, so a first key of -1 still leads to a refresh.
    if (std::exchange(mPonyKey, key) != key) Dirty();
}

void SelectPlayerInfo::Start() {
    mLevelNum = ToolUtils::FindComponent<Label>(Node(), "LevelNum");
    mFrame = ToolUtils::FindComponent<Sprite>(Node(), "Frame");
    mOpenedIcon = ToolUtils::FindComponent<Sprite>(Node(), "Opened");
    auto* touch = mFrame->Node()->Get<DragObject>();
    touch->OnTouchBegin.Add(this, [this](DragObject*) {
        mIsMoved = false;
        return false;
    });
    touch->OnMoving.Add(this, [this](DragObject*, Vector2) {
        mIsMoved = true;
        return false;
    });
    touch->OnTouchEnd.Add(this, [this](DragObject*) {
        // The flag is cleared at touch begin and set by any move, so a drag that ends on the frame
        // raises nothing.
        if (!mIsMoved) OnClick.Raise(this);
        return false;
    });
}

void SelectPlayerInfo::Refresh() {
    // Leaves before the level is looked up, since there is no pony to ask about.
    if (mPonyKey == kNoPony) return FadeTo(mFrame, 0);
    FadeTo(mFrame, 1);
    mLevelNum->SetText("Lv." + std::to_string(GameManager::Instance().QueryPlayerLevel(mPonyKey)));
    FadeTo(mOpenedIcon, 1);
}

}  // namespace fw
