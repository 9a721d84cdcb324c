#pragma once

#include "core/components/DirtyObject.h"

namespace fw {

class Button;
class Label;
class Sprite;
class Tweener;

/// One game's icon in the ring. The template "UI/Game/NodeTemplates/Main/GameIconTemplate" is a Button with
/// the Sprites "Icon" (its first), "Icon_Gray" and "Icon_Bg" (with a RotationTweener) and the Label
/// "LabelName".
class GameEnterBoxItem : public DirtyObject {
public:
    using EventClick = void(const std::string& key);

    static GameEnterBoxItem* Generate(std::string key, SceneNode* parent);

    /// Shows the game's name and picture, veiled while the selected pony has not opened it.
    void SetLock();
    void Refresh() override { SetLock(); }
    void OnClick();
    /// Spins the background at once, and wobbles a moment later.
    void Shake();
    /// Spins the background if the last game played has opened this one.
    void ShowEffect();
    void HideEffect();

    /// A game that is not open was tapped.
    Event<EventClick> OnClickDisableItem;
    /// The game's key in GameTemplate.
    std::string Key;

private:
    void Awake() override;
    void OnShake();

    Handle<Button> mButton;
    Handle<Sprite> mIcon;
    Handle<Sprite> mIconGray;
    /// What spins the background.
    Handle<Tweener> mIconBg;
    Handle<Label> mLabName;
    bool mEnable = true;
};

}  // namespace fw
