#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fw {

class Button;
class DragObject;
class GameEnterBoxItem;

/// The way into the small games: a button in the bottom right corner that flies to the middle of the screen
/// and fans out an icon for each game. The template "UI/Game/NodeTemplates/Main/GameEnterBox" holds the
/// Button "Background", the icons' parent "Root" and the DragObject "EventMask", which covers the screen.
class GameEnterBox : public Component {
public:
    /// Of the circle of icons, in UI units.
    static constexpr float kRadius = 220;

    /// Under "UI Root/Screen_BottomRight". It can be opened from its first frame on.
    static GameEnterBox* Generate(Action onFirstHide = {});

    /// Like a tap on the button, unless the ring is that way already.
    void Open(bool open);
    bool IsOpened() const { return mIsOpened; }
    /// In the world.
    Vector3 GetFirstItemPos() const;

    void OnClickGameButton();
    bool OnTouchEventMaskBegin(DragObject* sender);
    /// Shakes the furthest game that is open.
    void OnClickDisableItem(const std::string& key);

    /// When it has finished closing: the first time, and every time.
    Event<void()> OnFirstHide;
    Event<void()> OnHide;

private:
    void Start() override;
    void Show();
    void FanOut();
    void Hide();
    void OnHideOver();

    Handle<Button> mBackground;
    std::vector<Handle<GameEnterBoxItem>> mItems;
    Handle<SceneNode> mRoot;
    bool mIsOpened = false;
    Handle<DragObject> mEventMask;
    bool mIsFirstHide = true;
    Tween mHintMove;
};

}  // namespace fw
