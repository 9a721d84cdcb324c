#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Widget;

/// A curtain of two halves. They slide in from the sides, the caller changes the view while the screen is
/// covered, and they slide on and fade.
///
/// The template "UI/Game/NodeTemplates/SwitchPage" holds the widgets "Left" and "Right", which together cover
/// the screen from its middle, and "EventMask", whose collider swallows touches until the curtain opens.
class SwitchPage : public Component {
public:
    /// `duration` is that of each slide. Without the template, `onFinishSwitch` is called at once.
    static void Show(Action onFinishSwitch, float duration, float delay);

    /// The halves have met.
    Event<void()> OnFinishSwitch;
    float Duration = 1;
    float Delay = 0;

private:
    void Start() override;
    void OnShowed();
    void Slide(Widget& half, float x, float alpha, float delay, float fadeDelay) const;

    Handle<Widget> mLeftPage;
    Handle<Widget> mRightPage;
};

}  // namespace fw
