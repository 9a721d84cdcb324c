#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class AnimationClip;
class Atlas;
class AudioClip;

/// A button in a corner of the screen from which a row and a column of buttons fold out. The ScreenAnchor on
/// its node names the corner. It builds its buttons when it wakes; each is named like its sprite.
class QmPopupMenu : public Component {
public:
    using EventOpenMenu = void();
    using EventCloseMenu = void();
    using Names = std::vector<std::string>;

    /// The menu that woke last.
    static inline Handle<QmPopupMenu> Current;

    Event<EventOpenMenu> OnOpenMenu;
    Event<EventCloseMenu> OnCloseMenu;

    float ANIMATION_TIME = 0.2f;
    /// Of the main button; zero tucks it into the corner.
    Vector2 ButtonPosition;
    int ButtonDepth = 500;
    int ButtonSpace = 10;
    Ref<Atlas> ButtonAtlas;
    std::string ButtonMain;
    std::string ButtonMainOpened;
    /// These fold out.
    Names ButtonHorizontal;
    Names ButtonVertical;
    /// These always show, and make room.
    Names ButtonHorizontalOutSide;
    Names ButtonVerticalOutSide;
    std::string ButtonMoreGame;
    /// Which of the buttons mutes, and what it shows while muted.
    std::string ButtonMusic;
    std::string ButtonMusicMute;

    Ref<AudioClip> ClickAudioClip;
    Ref<AnimationClip> ClickAnimation;
    /// Gets a message of that name, with the menu's node, for each click. Button::Current tells which it was.
    Handle<SceneNode> ClickTarget;
    std::string ClickTargetMethod;

    bool IsOpened() const { return m_opened; }
    void ToggleMenu(bool clickCallback);
    void OpenMenu(bool clickCallback);
    void CloseMenu(bool clickCallback);
    void OnButtonClick();
    /// Also closes the menu.
    void RemoveButton(const std::string& name);

    void SetDpOffset(const Vector2& dp);
    void SetPixelOffset(const Vector2& pixels);
    Vector2 GetPixelOffset() const;

    void HandleMessage(const Message& message) override;

private:
    void Awake() override;

    SceneNode* MakeButton(SceneNode* parent, const std::string& name, int depth);
    void MakeButtons(SceneNode* parent, const Names& names, bool shown);
    void ShowMute(bool isMute);
    void ShowMainSprite();
    void SendClick();

    /// From the corner into the screen along each axis; zero for an anchor that is no corner.
    Vector2 Inwards() const;
    /// That many buttons away from the main one along `axis`.
    Vector3 PlaceOf(std::size_t steps, const Vector2& axis) const;
    void Fold(const Names& names, const Vector2& axis);
    void PlaceOutsideButtons(bool animated);

    bool m_opened = false;
    Vector2 m_buttonSize;
    Vector2 m_originPosition;
    Handle<SceneNode> m_buttonMain;
    Handle<SceneNode> m_buttonMainSprite;
    Handle<SceneNode> m_buttonMainOpenedSprite;
    Handle<SceneNode> m_buttonMusicSprite;
    Handle<SceneNode> m_buttonMusicMuteSprite;
    Handle<SceneNode> m_verticalOutSideGo;
    Handle<SceneNode> m_horizontalOutSideGo;
};

}  // namespace fw
