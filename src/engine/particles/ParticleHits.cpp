/*
 * Casts a particle's last step as a world ray, records the solid it strikes in mRun.Hits, bounces
 * or ends the particle, and afterwards tells both nodes of each distinct pair.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneNode.h"

namespace fw {

void ParticleSystem::Collide(Particle& particle, const Vector3& from, const Frame& frame) {
    const Vector3 step = frame.ToWorldOffset(particle.Position - from);
    const float distance = glm::length(step);
    // A particle that stood still has no direction, and dividing by 0 below would give NaN.
    if (distance == 0) return;
    const Ray ray{frame.Position + frame.ToWorldOffset(from), step / distance};
    const RayScope scope = Node()->IsInInterface() ? RayScope::Interface : RayScope::World;
    for (const RayHit& hit : Physics::RaycastAll(ray, {distance, Settings.CollidesWith, scope})) {
        if (hit.Collider->IsTrigger()) continue;
        mRun.Hits.push_back({hit.Node, hit.Point, hit.Normal, frame.ToWorldOffset(particle.Velocity)});
        // Back to where the step began, so that it does not end up behind the surface. The hit
        // above has recorded the velocity from before the bounce.
        particle.Position = from;
        particle.Velocity =
            glm::reflect(particle.Velocity, glm::conjugate(frame.Rotation) * hit.Normal) * Settings.Bounce;
        // Its age has now reached its lifetime, so Simulate removes it in the same step.
        if (Settings.Bounce <= 0) particle.Age = particle.Lifetime;
        return;
    }
}

std::vector<ParticleHit> ParticleSystem::HitsOn(const SceneNode* other) const {
    std::vector<ParticleHit> hits = mRun.Hits;
    std::erase_if(hits, [&](const ParticleHit& hit) { return hit.Other.Get() != other; });
    return hits;
}

void ParticleSystem::SendCollisionNotices() {
    std::vector<SceneNode*> others;
    for (const ParticleHit& hit : mRun.Hits) {
        if (std::ranges::find(others, hit.Other.Get()) == others.end()) others.push_back(hit.Other);
    }
    const auto tell = [this](SceneNode* hearer, SceneNode* about) {
        // Checked before each notice, since an earlier handler may have ended either node.
        if (!IsAlive() || !hearer->IsAlive() || !about->IsAlive()) return;
        hearer->Notify([&](Component& component) { component.HandleParticleCollision(about); });
    };
    for (SceneNode* other : others) {
        tell(Node(), other);
        tell(other, Node());
    }
}

}  // namespace fw
