/*
 * Takes the node's own particle system, or else the other node's, and passes its first hit on the
 * opposite node to OnCollision.
 */
#include "toolkit/effects/ParticleCollision.h"

#include "engine/scene/SceneNode.h"

namespace fw {

void ParticleCollision::HandleParticleCollision(SceneNode* other) {
    const auto* own = Node()->Get<ParticleSystem>();
    const auto* system = own ? own : other->Get<ParticleSystem>();
    if (!system || !OnCollision) return;
    const std::vector<ParticleHit> hits = system->HitsOn(own ? other : Node());
    if (!hits.empty()) OnCollision(hits.front());
}

}  // namespace fw
