#pragma once

#include "engine/scene/Component.h"

namespace fw {

class ParticleSystem;

/// Removes its node once the particle systems on and below it have finished.
class AutoDestructParticleSystem : public Component {
public:
    /// An instance of the template at that path which removes itself; null when there is none.
    static ParticleSystem* Generate(std::string_view particlepath, const Vector3& positionInWorld);
    /// With `justoneInSceneNode` the parent's earlier children are let loose first.
    static ParticleSystem* Generate(SceneNode* parent, std::string_view particlepath,
                                    bool justoneInSceneNode);

private:
    void OnEnable() override;
    Routine CheckIfAlive();
};

}  // namespace fw
