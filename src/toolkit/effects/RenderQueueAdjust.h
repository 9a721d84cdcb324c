#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Sets the render queue of the shared materials of the mesh renderers and particle systems on and below its
/// node when it starts, so that an effect can be drawn before or after what it would otherwise follow.
class RenderQueueAdjust : public Component {
public:
    int RenderQueue = 3000;
    /// All of a renderer's materials, not only the first.
    bool IsMultiMat = false;

    void SetRenderQueue(const SceneNode* node) const;

private:
    void Start() override;
};

}  // namespace fw
