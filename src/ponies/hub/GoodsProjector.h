#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Projector;

/// Sizes the Projector on its node to the parent, as that object's shadow, and keeps it looking down.
class GoodsProjector : public Component {
public:
    /// Nothing unless the parent has a renderer or a collider to measure.
    void Refresh();

    /// Half the shadow's depth, as a share of the parent's width plus its depth.
    float ProjectorScale = 0.25f;

private:
    void Start() override;
    void Update() override;

    Handle<Projector> mProjector;
};

}  // namespace fw
