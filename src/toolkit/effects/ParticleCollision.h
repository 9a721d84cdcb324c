#pragma once

#include "engine/particles/ParticleSystem.h"

namespace fw {

/// Reports particles that hit its node, or hits of its node's own particles: the first of each notice.
class ParticleCollision : public Component {
public:
    using EventOnParticleCollision = std::function<void(const ParticleHit&)>;

    EventOnParticleCollision OnCollision;

    void HandleParticleCollision(SceneNode* other) override;
};

}  // namespace fw
