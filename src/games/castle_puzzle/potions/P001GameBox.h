#pragma once

#include "toolkit/touch/DragObject.h"

namespace fw {

class ScrollView;

/// The strip of bottles along the bottom of the screen. A tap on one, or a pull upwards, chooses it.
///
/// The template "UI/Game/NodeTemplates/P001GameBox" holds the sprite "Back", "ScrollView" with a panel and a
/// scroll view, and below that "Panel" with the items "Item001" to "Item007", at depths above 1.
class P001GameBox : public Component {
public:
    using EventSelected = void(DragObject* item);

    static constexpr int kItemCount = 7;

    /// Null without the template.
    static P001GameBox* Generate();

    void Show(Action call);
    void Hide(Action call);
    void OnSelectItem(DragObject* sender) { OnItemSelected.Raise(sender); }

    /// The item's Tag is its number, from 1.
    Event<EventSelected> OnItemSelected;

private:
    void Awake() override;
    void InitPanel(float width);

    bool OnTouchItemBegin(DragObject* sender);
    bool OnItemMoving(DragObject* sender, Vector2 delta);
    bool OnTouchItemEnd(DragObject* sender);

    Handle<ScrollView> mScrollView;
    bool mIsMoved = false;
    /// In screen pixels.
    Vector2 mLastTouchPos;
};

}  // namespace fw
