#pragma once

#include <optional>

#include "core/components/DirtyObject.h"

namespace fw {

class DragObject;
class Label;
class Sprite;
class Widget;
struct BuildingTemplate;

/// One building on a page of the shop. Dragging its icon to the right, out of the page, asks to buy it.
///
/// Below its node are the Sprite "BuildingIcon" with a DragObject and a ScrollDragArea, the Widgets
/// "DragHint", "New", "Lock", "Level" and "GemBox", and the Labels "LevelLab" and "GemNum".
class BuildingShopItem : public DirtyObject {
public:
    enum class BuildingItemState { New, Normal, LevelLimit, Locked };
    /// The finger of that id is still down.
    using EventDragOut = void(BuildingShopItem* item, int senderID);
    using EventClick = void(BuildingShopItem* item);

    int Key() const { return mKey; }
    void SetKey(int key);
    BuildingItemState State() const { return mState; }
    void SetState(BuildingItemState state);
    /// The state that the player's progress gives a building.
    static BuildingItemState StateOf(const BuildingTemplate& building);

    void ShowHint() const { FadeHint(1); }
    void HideHint() const { FadeHint(0); }
    void Refresh() override;

    Event<EventDragOut> OnDragOut;
    Event<EventClick> OnClick;
    const BuildingTemplate* Template = nullptr;

private:
    void Start() override;
    void FadeHint(float alpha) const;
    bool OnTouchIconBegin();
    bool OnIconMoving(DragObject* icon);
    bool OnTouchIconEnd(DragObject* icon);
    bool OnIconGoback(DragObject* icon);
    void DetachIcon(DragObject* icon);
    void DragOut(DragObject* icon);
    void ReleasePage() const;

    BuildingItemState mState = BuildingItemState::Normal;
    int mKey = -1;
    Handle<Sprite> mBuildingIcon;
    Handle<Widget> mDragHint;
    Handle<Widget> mNewIcon;
    Handle<Widget> mLockIcon;
    Handle<Widget> mLevelBox;
    Handle<Label> mLevelNum;
    Handle<Widget> mGemBox;
    Handle<Label> mGemNum;
    /// The parent of the page: there the icon is not clipped.
    Handle<SceneNode> mBoxsRoot;
    /// Where the finger came down, in pixels.
    float mLastTouchX = 0;
    bool mIsMoved = false;
};

}  // namespace fw
