#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// The chest's wheel of eight hue slots, turned by a drag or by a tap on a swatch. Below its node hang
/// "ColoredTapeBox", which slides; the turning "ColoredTape", whose swatches have a collider on the default
/// layer and an IntTag; and the touch area "ColoredTapeWidget".
class HueWheel : public Component {
public:
    static constexpr int kSlots = 8;

    /// With each slot that the player moves to.
    Event<void(int slot)> OnHueChanged;

    /// The slot at the pointer when the wheel stands at that many degrees, from 0 to 359.
    static int SectorOf(int degrees);

    void Show(int slot);
    void Hide();

private:
    void Awake() override;

    void OnMoving(Vector2 delta);
    void OnTouchEnd();
    int Sector() const;
    void Choose(int slot);
    void TurnTo(int slot);
    void Slide(const Vector3& position, bool touchable);

    Handle<SceneNode> mColoredTapeBox;
    Handle<SceneNode> mColoredRotateObj;
    Handle<SceneNode> mColoredTapWidget;
    int mSlot = 0;
    bool mIsMoved = false;
};

}  // namespace fw
