#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Layers.h"

namespace fw {

/// Shines a material along its node's +z onto the rigid, opaque meshes that face it, with uv from 0 to 1
/// across the beam. It cuts its shape from their triangles in each frame that shows it; on level ground a
/// plain square with the "BlobShadow" shader looks the same and costs less.
class Projector : public Drawable {
public:
    /// Half the beam's height. The node's scale does not matter.
    float OrthographicSize = 0.5f;
    /// The beam's width over its height.
    float AspectRatio = 1;
    float NearClip = 0;
    float FarClip = 10;
    LayerMask IgnoredLayers = 0;
    /// Null for a blob shadow.
    Ref<Material> Look;

    void Submit(DrawList& list) override;

private:
    NotCloned<Ref<Mesh>> mPatch;
};

}  // namespace fw
