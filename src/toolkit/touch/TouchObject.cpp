/*
 * Turns a tap into a chain of plays: a press starts the clip, its completion event leads to
 * OnComplete, and that schedules the next play until PlayedNum reaches LoopNum. Both paths go
 * through PlayAnimation, which also sounds the effect and starts the followers. Start must run
 * before this works, since it subscribes to the completion event and adds the collider.
 */
#include "toolkit/touch/TouchObject.h"

#include "core/sound/Common.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr float kExtraPause = 0.1f;

/// The meshes on and below `node` as one, in its space.
MeshData CombinedMeshes(const SceneNode& node) {
    MeshData combined;
    for (const MeshRenderer* part : node.GetAllInChildren<MeshRenderer>()) {
        if (!part->SharedMesh()) continue;
        const MeshData& mesh = part->SharedMesh()->Data();
        // Indices count from zero within each mesh, so they shift by the vertices gathered so far:
        // after a mesh of 24 vertices, index 0 of the next becomes 24.
        const auto first = static_cast<std::uint32_t>(combined.Positions.size());
        for (const Vector3& position : mesh.Positions)
            combined.Positions.push_back(node.ToLocal(part->Node()->ToWorld(position)));
        for (const std::uint32_t index : mesh.Indices) combined.Indices.push_back(first + index);
    }
    return combined;
}

}  // namespace

void TouchObject::Start() {
    // A clip that has stopped keeps completing; only the first time counts for its play.
    OnAnimationCompletedWithName.Add(this, [this](const std::string&, Entity*, int loopTimes) {
        if (loopTimes == 1) OnComplete();
    });
    AddCollider();
}

bool TouchObject::AddCollider() {
    auto* collider = Node()->GetOrAdd<MeshCollider>();
    if (collider->Mesh()) return false;
    MeshData combined = CombinedMeshes(*Node());
    // Without triangles the collider keeps no mesh, and the result below is true.
    if (!combined.Indices.empty()) collider->SetMesh(MakeRef<Mesh>(std::move(combined)));
    return !collider->Mesh();
}

void TouchObject::HandlePress(bool down) {
    if (!down || IsPlaying()) return;
    PlayedNum = 1;
    PlayAnimation(DelayTime);
}

void TouchObject::PlayAnimation(float delayTime) {
    // A tap in a pause takes the place of the play that was waiting.
    const auto play = [delayTime](Entity& entity, const std::string& clip) {
        entity.CancelCalls("DelayPlay");
        entity.DelayPlayAnimation(delayTime, clip, WrapMode::Once);
    };
    play(*this, AnimationName);
    Common::PlaySoundEffect(SoundID);
    for (const FollowInfo& follower : FollowObjects) {
        if (follower.mFollowObject)
            play(*follower.mFollowObject->GetOrAdd<Entity>(), follower.mAnimationName);
    }
}

void TouchObject::OnComplete() {
    // The tap itself counts as play 1. With LoopNum 3, the completions at 1 and 2 start another
    // play and the one at 3 ends the chain.
    if (LoopNum != -1 && PlayedNum >= LoopNum) return;
    ++PlayedNum;
    PlayAnimation(LoopDelay + kExtraPause);
}

std::vector<std::string> TouchObject::GetAllAnimationNames() const {
    const auto* player = Node()->Get<ClipPlayer>();
    return player ? player->ClipNames() : std::vector<std::string>();
}

}  // namespace fw
