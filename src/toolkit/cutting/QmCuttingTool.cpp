/*
 * Splits a node along a plane by giving each half of its mesh to a clone and destroying the
 * original. Start measures the volume by which mass is later shared out; InitForce then pushes a
 * piece away or, if it is light enough, tosses it and schedules its end. Clones stay locked until
 * their own Start has run.
 */
#include "toolkit/cutting/QmCuttingTool.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "toolkit/cutting/QmMeshCutter.h"

namespace fw {
namespace {

float VolumeOf(const Mesh& mesh) {
    const Vector3 size = mesh.LocalBounds().Size();
    return size.x * size.y * size.z;
}

/// Null unless the node has all that a cut needs.
const Mesh* CuttableMesh(const SceneNode& node) {
    const auto* renderer = node.Get<MeshRenderer>();
    return renderer && node.Get<MeshCollider>() ? renderer->SharedMesh().get() : nullptr;
}

}  // namespace

void QmCuttingTool::Start() {
    if (const Mesh* mesh = CuttableMesh(*Node())) {
        mVolume = VolumeOf(*mesh);
    } else {
        Log::Error("Need MeshFilter and MeshCollider!");
    }
    InitForce();
}

void QmCuttingTool::InitForce() {
    auto* body = Node()->Get<RigidBody>();
    // A node without a body is never discarded and is unlocked here.
    mIsLocked = body && IsAutoDiscard && body->Mass() <= DiscardMinMass;
    if (!body) return;
    const Vector3 push = Node()->Rotation() * mCutForceDir;
    if (!mIsLocked) return body->AddForce(push * body->Mass() * CutForce);

    // A body with frozen axes could not be tossed freely.
    body->SetFrozen(kFreezeNothing);
    body->AddForce((push + DiscardForceDir) * DiscardForceScale * body->Mass());
    if (auto* collider = Node()->Get<Collider>(); collider && !IsCollision) collider->SetTrigger(true);
    CallAfter("DoDestroy", DiscardDelay, [this] { DoDestroy(); });
}

void QmCuttingTool::Cut(const Plane& p, SceneNode*& retGo1, SceneNode*& retGo2) {
    retGo1 = retGo2 = nullptr;
    const Mesh* mesh = CuttableMesh(*Node());
    if (mIsLocked || !mesh) return;

    // A plane's normal is multiplied by the scale, not divided: at scale (2, 1, 1) without
    // rotation, (1, 1, 0) becomes (2, 1, 0).
    const Vector3 normal = glm::conjugate(Node()->Rotation()) * p.Normal * Node()->WorldScale();
    const Plane local = Plane::Through(Node()->ToLocal(p.Normal * -p.Offset), normal);
    MeshData behind, before;
    QmMeshCutter::CutMesh(mesh->Data(), local, behind, before, SectionUvOffset, SectionUvSize, IsQuad,
                          IsCenter);
    // Both pieces are cloned from this node, so it must outlive these calls.
    retGo1 = MakePiece(std::move(behind), -local.Normal);
    retGo2 = MakePiece(std::move(before), local.Normal);
    Node()->DestroyNow();
}

SceneNode* QmCuttingTool::MakePiece(MeshData mesh, const Vector3& push) const {
    const BuildScope whole;
    const auto shape = MakeRef<Mesh>(std::move(mesh));
    SceneNode* piece = Node()->Clone(Node()->Parent());
    piece->Get<MeshRenderer>()->SetMesh(shape);
    piece->Get<MeshCollider>()->SetMesh(shape);
    // A body of mass 10 and box volume 8 gives a piece of volume 2 a mass of 2.5. A flat original
    // has no volume to divide by, so its pieces keep the full mass.
    if (auto* body = piece->Get<RigidBody>(); body && mVolume > 0)
        body->SetMass(body->Mass() * VolumeOf(*shape) / mVolume);
    auto* tool = piece->Get<QmCuttingTool>();
    tool->mCutForceDir = push;
    tool->mIsLocked = true;
    return piece;
}

void QmCuttingTool::DoDestroy() {
    Node()->Destroy();
}

}  // namespace fw
