#pragma once

#include "core/components/DirtyObject.h"

namespace fw {

class Sprite;
struct GameTemplate;

/// A game as an entry of a list. Its node has a DragObject, and the Sprites "Icon" and "Selected" below it.
class GameItem : public DirtyObject {
public:
    using EventSelected = void(GameItem* item);

    void DoSelected();
    void ShowSelected(bool show);
    void Refresh() override;

    int ID = 0;
    int Type = 0;
    const GameTemplate* Template = nullptr;
    /// It was tapped without a drag.
    Event<EventSelected> OnSelected;

private:
    void Awake() override;

    Handle<Sprite> mIcon;
    bool mIsMoved = false;
    /// Where the touch began, in pixels.
    Vector2 mTouchPos;
    Handle<Sprite> mSelected;
};

}  // namespace fw
