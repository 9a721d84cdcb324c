#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Sprite;

/// Drains the bars of the powers, one at a time, and ends the power whose bar is empty.
class ProgressBar : public Component {
public:
    Handle<Sprite> magnetProgressBar;
    Handle<Sprite> multiplierProgressBar;
    Handle<Sprite> flyModeProgressBar;
    Handle<Sprite> jumpModeProgressbar;

    /// How long each lasts; 1 is 500 frames.
    float MagnetValue = 1;
    float MultiplerValue = 1;
    float JetpackValue = 1;
    float DoubleJumpValue = 1;

private:
    void Update() override;
};

}  // namespace fw
