#pragma once

#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"

namespace fw {

class Mesh;

/// Makes the mesh of the node's renderer wobble. A rig of small bodies on springs stands beside the node; the
/// node follows the rig's main body, and each vertex a blend of how far the others have strayed.
class QmJellyObject : public Component {
public:
    static constexpr std::string_view kMainPointName = "MainPoint";
    static constexpr std::string_view kPointName = "Point";

    struct ReferencePoint {
        Handle<RigidBody> Target;
        /// Its rest place in the rig.
        Vector3 InitialPos;
        Vector3 OffsetPerFrame;
    };

    /// Direct children of this name are carried along like vertices.
    std::string SubSceneNodeName = "SubSceneNode";
    /// The power of the distance by which a point's weight falls off.
    float ViscosityFactor = 1;
    float ReferencePointRadius = 0.1f;
    /// Joins the points to each other as well as to the main body.
    bool IsInterconnect = true;
    /// Holds one "MainPoint" and any number of "Point"s. Without one, a ring of eight is made.
    Handle<SceneNode> ReferencePointRoot;
    /// The main body is moved by the owner alone.
    bool IsKinematic = false;
    float Mass = 1;
    float Drag = 0.1f;
    float JDamper = 0;
    float JSpring = 10;

    /// Pushes the whole rig upwards for one physics step.
    void Jump(float force);
    /// Applies the tuning values above to the rig anew.
    void RefreshPhysicsParam();
    /// Moves the rig onto the node and takes its points' places as their rest places.
    void RefreshReferencePoints();

    Vector3 O2W(const Vector3& localPos) const;
    Vector3 W2O(const Vector3& worldPos) const;

private:
    /// One for each point; they add up to 1.
    using Weights = std::vector<float>;

    void Start() override;
    void Update() override;

    bool TakeMesh();
    void MakeDefaultRig();
    bool IsRigSound() const;
    void ReadPoints();
    void MakeBodies();
    void TieBodies();
    std::vector<RigidBody*> Bodies() const;
    std::vector<Weights> CalcViscosityMap(const std::vector<Vector3>& restPlaces) const;
    Vector3 Displaced(Vector3 position, const Weights& weights) const;

    Ref<Mesh> mMesh;
    Handle<RigidBody> mMainRigidbody;
    std::vector<ReferencePoint> mReferencePoints;
    std::vector<Vector3> mInitialVertices;
    std::vector<Weights> mVertexViscosityMap;
    std::vector<Handle<SceneNode>> mSubSceneNodes;
    std::vector<Vector3> mInitialSubSceneNodePos;
    std::vector<Weights> mSubSceneNodeViscosityMap;
};

}  // namespace fw
