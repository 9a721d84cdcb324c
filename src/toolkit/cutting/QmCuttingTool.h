#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace fw {

struct MeshData;

/// Cuts its node in two. The node needs a mesh renderer and a mesh collider, and usually has a rigid body;
/// the pieces share its mass and can be cut again.
class QmCuttingTool : public Component {
public:
    /// Pushes new pieces apart, for each unit of mass.
    float CutForce = 100;

    /// A piece of at most DiscardMinMass is tossed along DiscardForceDir and goes after DiscardDelay seconds.
    bool IsAutoDiscard = true;
    float DiscardMinMass = 0.001f;
    Vector3 DiscardForceDir{1};
    float DiscardForceScale = 1;
    float DiscardDelay = 2;
    /// A discarded piece goes on colliding.
    bool IsCollision = false;

    // See QmMeshCutter::CutMesh.
    Vector2 SectionUvOffset;
    Vector2 SectionUvSize{1};
    bool IsQuad = true;
    bool IsCenter = true;

    /// Replaces the node, at once, with the piece behind the world plane and the piece before it. Gives two
    /// nulls for a piece that has not started yet or was discarded.
    void Cut(const Plane& p, SceneNode*& retGo1, SceneNode*& retGo2);
    /// Of the box around the mesh.
    float QueryVolume() const { return mVolume; }
    void DoDestroy();

private:
    void Start() override;
    void InitForce();
    SceneNode* MakePiece(MeshData mesh, const Vector3& push) const;

    /// In the node's own space.
    Vector3 mCutForceDir;
    bool mIsLocked = true;
    float mVolume = 1;
};

}  // namespace fw
