#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Gives the Button on its node a click sound and a click animation: the default clip of the node's
/// ClipPlayer or, without one, "UI/Base/Animation/Button".
class ButtonEffect : public Component {
public:
    void OnButtonEffect();
    /// The click animation alone, on any node.
    static void Wobble(SceneNode& node);

    bool NeedSoundEffect = true;
    bool NeedAnimation = true;

private:
    void Start() override;
};

}  // namespace fw
