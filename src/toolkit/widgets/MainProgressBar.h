#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Sprite;

/// The timer of a flight: it slides up from the bottom edge, fills second by second and slides back down.
///
/// The template "UI/Game/NodeTemplates/P008/ProgressBar" holds the filled Sprite "front". It must be out of
/// sight while its root is at the origin.
class MainProgressBar : public Component {
public:
    /// Seconds that the bar takes to fill.
    static constexpr int max_Time = 120;

    /// Under "UI Root/Screen_Bottom"; it runs by itself. Null when the template is missing.
    static MainProgressBar* Generate();

    void Show();
    void Hide();
    void TickPerSecond();

    /// The bar has slid away, and is about to be destroyed.
    Event<void()> OnHide;

private:
    void Start() override;
    void SlideTo(float height, Action onArrived);

    int mCurTime = 0;
    Handle<Sprite> mValueSpr;
};

}  // namespace fw
