#pragma once

#include "engine/ui/Sprite.h"

namespace fw {

/// A value shown as the fill of a sprite. Its alpha fades all below it. With a collider on its node a finger
/// sets the value, along the foreground's width or height.
class Slider : public Widget {
public:
    /// In [0, 1].
    float Value() const { return mValue; }
    void SetValue(float value);
    Event<void(float)> OnChange;

    void SetForeground(Sprite* foreground);

    void HandlePress(bool down) override;
    void HandleDrag(Vector2 delta) override;

private:
    void Show();
    void FollowTouch();

    float mValue = 1;
    Handle<Sprite> mForeground;
};

}  // namespace fw
