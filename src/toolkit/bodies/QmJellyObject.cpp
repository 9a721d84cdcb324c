/*
 * Deforms a node's own copy of a mesh by the motion of bodies joined with springs. Start copies
 * the mesh, finds or makes the rig, checks it and ties its bodies together; Update then measures
 * how far each point has strayed and shifts vertices and chosen children by a weighted blend.
 * Weights match mReferencePoints by index, so the list and both maps are rebuilt together. Until a
 * rig has passed the check, mMainRigidbody is null and Update does nothing.
 */
#include "toolkit/bodies/QmJellyObject.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SpringJoint.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr int kDefaultPointCount = 8;

}  // namespace

void QmJellyObject::Start() {
    if (!TakeMesh()) return;
    for (SceneNode* child : Node()->Children()) {
        if (child->Name() != SubSceneNodeName) continue;
        mSubSceneNodes.emplace_back(child);
        mInitialSubSceneNodePos.push_back(child->LocalPosition());
    }
    if (!ReferencePointRoot) MakeDefaultRig();
    if (!IsRigSound()) return;
    // The order matters: ReadPoints stores the bodies made here, TieBodies joins those it listed,
    // and RefreshPhysicsParam tunes the joints that result.
    MakeBodies();
    ReadPoints();
    TieBodies();
    RefreshPhysicsParam();
}

bool QmJellyObject::TakeMesh() {
    auto* renderer = Node()->Get<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh()) {
        Log::Error("[QmJellyObject]: 没有 {}!", renderer ? "Mesh" : "MeshFilter");
        return false;
    }
    // The copy keeps the wobble off other users of the shared mesh.
    mMesh = MakeRef<Mesh>(renderer->SharedMesh()->Data());
    renderer->SetMesh(mMesh);
    mInitialVertices = mMesh->Data().Positions;
    return true;
}

void QmJellyObject::MakeDefaultRig() {
    // The rig is a sibling of the node, not a child, because Update moves the node after the main
    // body and would otherwise drag the rig along.
    SceneNode* root = ReferencePointRoot =
        SceneNode::Create(Node()->Name() + "_ReferencePoints", Node()->Parent());
    root->SetLayer(Node()->Layer());
    // With the node's own transform, places in the rig compare directly with vertex positions, as
    // the weights need.
    root->SetLocalTransform(Node()->LocalPosition(), Node()->LocalRotation(), Node()->LocalScale());
    SceneNode::Create(std::string(kMainPointName), root);
    const auto* renderer = Node()->Get<MeshRenderer>();
    const Vector3 size =
        renderer && renderer->SharedMesh() ? renderer->SharedMesh()->LocalBounds().Size() : kOne;
    for (int k = 0; k < kDefaultPointCount; ++k) {
        // For bounds of size (2, 4, 1), k = 0 gives (2, 0, 0) and k = 2, a quarter turn, gives (0,
        // 4, 0). The full size is the radius, so the ring lies outside bounds centred on the
        // origin.
        const float angle = kTau * static_cast<float>(k) / kDefaultPointCount;
        SceneNode::Create(std::string(kPointName), root)
            ->SetLocalPosition(Vector3(std::cos(angle), std::sin(angle), 0) * size);
    }
}

bool QmJellyObject::IsRigSound() const {
    const auto& children = ReferencePointRoot->Children();
    const auto mains = std::ranges::count(children, kMainPointName, &SceneNode::Name);
    // The two counts add up to the number of children only if no child has another name: one main
    // and eight points need exactly nine children.
    const bool isNamedWell =
        mains + std::ranges::count(children, kPointName, &SceneNode::Name) == std::ssize(children);
    if (mains != 1) Log::Error("[QmJellyObject]: 只能有一个 MainPoint !");
    if (!isNamedWell) Log::Error("[QmJellyObject]: 参考点命名错误，只能是 MainPoint 或 Point!");
    return mains == 1 && isNamedWell;
}

void QmJellyObject::MakeBodies() {
    // Joints already on the rig are removed at once; with a delayed removal the inner loop would
    // keep finding the same one.
    for (SceneNode* child : ReferencePointRoot->Children()) {
        while (auto* joint = child->Get<SpringJoint>()) joint->DestroyNow();
        if (auto* collider = child->Get<Collider>()) collider->DestroyNow();
        auto* body = child->GetOrAdd<RigidBody>();
        child->Add<SphereCollider>()->SetRadius(ReferencePointRadius);
        if (child->Name() == kMainPointName) mMainRigidbody = body;
    }
}

void QmJellyObject::ReadPoints() {
    // The points must be complete before the maps are worked out, since each place gets one weight
    // per point.
    mReferencePoints.clear();
    for (const SceneNode* child : ReferencePointRoot->Children()) {
        if (child->Name() == kPointName)
            mReferencePoints.push_back({child->Get<RigidBody>(), child->LocalPosition()});
    }
    mVertexViscosityMap = CalcViscosityMap(mInitialVertices);
    mSubSceneNodeViscosityMap = CalcViscosityMap(mInitialSubSceneNodePos);
}

void QmJellyObject::TieBodies() {
    const std::vector<RigidBody*> bodies = Bodies();
    // Visits each pair once, with the main body at index 0. Eight points make 36 pairs: 8 joints
    // to the main body, and 28 more between points if IsInterconnect is set. Every pair stops
    // colliding, joined or not, so that overlapping spheres don't push each other apart.
    for (std::size_t a = 1; a < bodies.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            SceneNode& node = *bodies[a]->Node();
            if (bodies[b] == mMainRigidbody || IsInterconnect)
                node.Add<SpringJoint>()->SetConnectedBody(bodies[b]);
            Physics::IgnorePair(*node.Get<Collider>(), *bodies[b]->Node()->Get<Collider>());
        }
    }
}

std::vector<RigidBody*> QmJellyObject::Bodies() const {
    if (!mMainRigidbody) return {};
    // TieBodies relies on the main body coming first; points whose body is gone are left out.
    std::vector<RigidBody*> bodies{mMainRigidbody};
    for (const ReferencePoint& point : mReferencePoints) {
        if (point.Target) bodies.push_back(point.Target);
    }
    return bodies;
}

std::vector<QmJellyObject::Weights> QmJellyObject::CalcViscosityMap(
    const std::vector<Vector3>& restPlaces) const {
    // Small enough that a point right on the place outweighs all others, large enough not to overflow.
    constexpr float kLeastFalloff = 1e-20f;
    std::vector<Weights> map;
    for (const Vector3& rest : restPlaces) {
        Weights& weights = map.emplace_back();
        float sum = 0;
        for (const ReferencePoint& point : mReferencePoints) {
            // Distances 1 and 3 with a factor of 1 give 1 and 1/3, which become weights 0.75 and
            // 0.25 once divided by their sum. A factor of 2 sharpens that to 0.9 and 0.1.
            const float falloff = std::pow(glm::distance(rest, point.InitialPos), ViscosityFactor);
            sum += weights.emplace_back(1 / std::max(falloff, kLeastFalloff));
        }
        for (float& weight : weights) weight /= sum;
    }
    return map;
}

Vector3 QmJellyObject::Displaced(Vector3 position, const Weights& weights) const {
    for (std::size_t j = 0; j < mReferencePoints.size(); ++j)
        position += weights[j] * mReferencePoints[j].OffsetPerFrame;
    return position;
}

void QmJellyObject::Update() {
    if (!mMainRigidbody) return;
    const SceneNode& main = *mMainRigidbody->Node();
    // Offsets are taken in the main body's space, so moving or turning the whole rig causes no
    // wobble. A point whose body is gone keeps its last offset.
    for (ReferencePoint& point : mReferencePoints) {
        if (point.Target)
            point.OffsetPerFrame = main.ToLocal(point.Target->Node()->Position()) - point.InitialPos;
    }
    Node()->SetPosition(main.Position());
    Node()->SetRotation(main.Rotation());
    // The rig's root carries the scale that the node had.
    Node()->SetLocalScale(main.LocalScale() * (main.Parent() ? main.Parent()->LocalScale() : kOne));

    MeshData& mesh = mMesh->Edit();
    // Starts from the rest positions each frame, so that offsets don't pile up.
    for (std::size_t i = 0; i < mInitialVertices.size(); ++i)
        mesh.Positions[i] = Displaced(mInitialVertices[i], mVertexViscosityMap[i]);
    // Must follow the loop, as the normals depend on the moved vertices.
    mesh.RecalculateNormals();
    for (std::size_t i = 0; i < mSubSceneNodes.size(); ++i) {
        if (mSubSceneNodes[i])
            mSubSceneNodes[i]->SetLocalPosition(
                Displaced(mInitialSubSceneNodePos[i], mSubSceneNodeViscosityMap[i]));
    }
}

void QmJellyObject::Jump(float force) {
    for (RigidBody* body : Bodies()) body->AddForce(kUp * force);
}

// Later changes to the tuning fields reach the bodies and joints only through this call.
void QmJellyObject::RefreshPhysicsParam() {
    if (mMainRigidbody) mMainRigidbody->SetKinematic(IsKinematic);
    for (RigidBody* body : Bodies()) {
        body->SetMass(Mass);
        body->SetDrag(Drag);
        for (SpringJoint* joint : body->Node()->GetAllInChildren<SpringJoint>(true)) {
            joint->Spring = JSpring;
            joint->Damper = JDamper;
        }
    }
}

void QmJellyObject::RefreshReferencePoints() {
    if (!ReferencePointRoot) MakeDefaultRig();
    ReferencePointRoot->SetPosition(Node()->Position());
    ReferencePointRoot->SetRotation(Node()->Rotation());
    ReferencePointRoot->SetLocalScale(Node()->LocalScale());
    // The new weights come from the rest vertices, not from the mesh as it is currently deformed.
    ReadPoints();
}

Vector3 QmJellyObject::O2W(const Vector3& localPos) const {
    return Node()->ToWorld(localPos);
}
Vector3 QmJellyObject::W2O(const Vector3& worldPos) const {
    return Node()->ToLocal(worldPos);
}

}  // namespace fw
