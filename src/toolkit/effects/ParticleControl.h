#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fw {

class ParticleSystem;

/// Times the particle system on its node: waits, emits, stops and removes the node. Times are seconds.
class ParticleControl : public Component {
public:
    enum class ParticleState { ParticleStateStart, ParticleStateEmitting, ParticleStateFinish };

    /// An instance of "Particles/NAME/NAME" under `parent`; null when there is no such effect.
    static ParticleControl* Generate(SceneNode* parent, const Vector3& offset,
                                     const std::string& particleName);

    float StartDelayTime = 0;
    /// Below 0.01 it emits until it is stopped.
    float EmitTime = 0;
    /// Stop removes the node after DestoryDelay.
    bool IsAutoDestroy = true;
    float DestoryDelay = 2;

    void Emit(float duration);
    void Emit(float delay, float duration);
    void Pause();
    void Resume();
    void Stop();

private:
    void Awake() override;
    void Update() override;

    float mCurrentDelayTime = 0;
    float mCurrentEmitTime = 0;
    Handle<ParticleSystem> mEmiter;
    ParticleState mState = ParticleState::ParticleStateStart;
};

}  // namespace fw
