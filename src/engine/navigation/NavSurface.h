#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace fw {

class WalkMap;

/// Ground for agents, baked from triangles in the node's space when it starts or is first asked for; later
/// changes to the node or the settings do not reach it. A scene may have several, at different heights.
class NavSurface : public Component {
public:
    /// Triangles that face up can be walked on; steep ones and low ceilings block.
    void SetGeometry(MeshData geometry);
    /// A level rectangle around the node; `size` is along x and z.
    void SetRectangle(const Vector2& size);

    /// How far the centres of agents stay from edges and obstacles.
    float AgentRadius = 0.25f;
    float AgentHeight = 1;
    float StepHeight = 0.3f;
    float SlopeLimit = 45;  ///< Degrees.
    /// The grain of the outlines; half of AgentRadius serves well. Baking and carving cost its inverse
    /// square.
    float CellSize = 0.125f;

protected:
    void OnEnable() override;
    void Start() override;

private:
    friend class WalkMap;

    Ref<const MeshData> mGeometry;
    NotCloned<std::shared_ptr<WalkMap>> mMap;
};

}  // namespace fw
