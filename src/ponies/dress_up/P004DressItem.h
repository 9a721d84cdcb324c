#pragma once

#include "core/components/DirtyObject.h"

namespace fw {

class DragObject;
struct DressupTemplate;

/// One dress in the chest. A tap or a pull to the left selects it.
///
/// Its template has a DragObject on the root, the Sprites "New", "Icon", "Selected" and "Level", the Label
/// "LevelLab", and a child "Split" that stays behind on the page.
class P004DressItem : public DirtyObject {
public:
    enum class State { New, LevelLimit, Selected, Normal };
    using EventSelected = void(P004DressItem* cell);

    /// Null when the template is missing. The callback falls silent with the parent.
    static P004DressItem* Generate(const std::string& dressKey, SceneNode* parent, const Vector3& localPos,
                                   std::function<EventSelected> callback);

    Event<EventSelected> OnSelected;
    const DressupTemplate* Template = nullptr;

    int Key() const;
    State CurState() const { return mCurState; }
    void SetCurState(State state);
    /// What the cell should show while the pony wears the dress `wornKey` in its place.
    State StateWith(int wornKey) const;

    void Refresh() override;

private:
    void Awake() override;
    bool OnMoving(DragObject& drag);
    void Select();
    void ShowMark(std::string_view name, bool shown) const;

    State mCurState = State::Normal;
    bool mIsMoved = false;
    /// Where the touch began, in pixels.
    Vector2 mTouchPos;
};

}  // namespace fw
