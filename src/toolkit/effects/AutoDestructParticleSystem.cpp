/*
 * Makes particle effects that clean up after themselves: both Generate methods attach this
 * component, whose routine polls the particle system and destroys the node when it is done.
 */
#include "toolkit/effects/AutoDestructParticleSystem.h"

#include "core/utils/Nodes.h"
#include "engine/particles/ParticleSystem.h"

namespace fw {
namespace {

// A finished effect can linger for about this many seconds before the next check.
constexpr float kCheckInterval = 0.5f;

ParticleSystem* MakeSelfRemoving(SceneNode* effect) {
    if (!effect) return nullptr;
    effect->GetOrAdd<AutoDestructParticleSystem>();
    return effect->Get<ParticleSystem>();
}

}  // namespace

ParticleSystem* AutoDestructParticleSystem::Generate(std::string_view particlepath,
                                                     const Vector3& positionInWorld) {
    const BuildScope inPlace;
    SceneNode* effect = ToolUtils::InstantiateNodeTemplate(particlepath);
    if (effect) effect->SetLocalTransform(positionInWorld, kNoRotation, kOne);
    return MakeSelfRemoving(effect);
}

// The earlier children are detached, not destroyed, and this happens even if the template is then
// not found.
ParticleSystem* AutoDestructParticleSystem::Generate(SceneNode* parent, std::string_view particlepath,
                                                     bool justoneInSceneNode) {
    while (justoneInSceneNode && parent->ChildCount() > 0) parent->Child(0)->SetParent(nullptr);
    return MakeSelfRemoving(ToolUtils::InstantiateNodeTemplate(particlepath, parent, true));
}

void AutoDestructParticleSystem::OnEnable() {
    // Enabling again would otherwise leave two checks running.
    StopRoutines("CheckIfAlive");
    StartRoutine(CheckIfAlive(), "CheckIfAlive");
}

Routine AutoDestructParticleSystem::CheckIfAlive() {
    const auto isGoing = [this] {
        return Node()->Get<ParticleSystem>() && !Node()->Get<ParticleSystem>()->IsFinished();
    };
    // Waits before the first look, so a new effect gets one interval to start. A node without a
    // particle system is destroyed at that point.
    do {
        co_await Wait::Seconds(kCheckInterval);
    } while (isGoing());
    Node()->Destroy();
}

}  // namespace fw
