/*
 * Runs a small state machine over one particle system: Update counts the delay, calls Emit, counts
 * the emission and calls Stop. The first state is the waiting one, so an effect starts by itself
 * without a call to Emit.
 */
#include "toolkit/effects/ParticleControl.h"

#include "core/utils/Nodes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

constexpr float kShortestEmission = 0.01f;

}  // namespace

ParticleControl* ParticleControl::Generate(SceneNode* parent, const Vector3& offset,
                                           const std::string& particleName) {
    SceneNode* node =
        ToolUtils::InstantiateNodeTemplate("Particles/" + particleName + "/" + particleName, parent, true);
    if (!node) return nullptr;
    node->SetLocalPosition(offset);
    return node->GetOrAdd<ParticleControl>();
}

void ParticleControl::Awake() {
    mEmiter = Node()->Get<ParticleSystem>();
    if (mEmiter) mEmiter->Stop();
}

void ParticleControl::Update() {
    if (mState == ParticleState::ParticleStateStart) {
        // Tested before the frame's time is added: a delay of 1 with frames of 0.4 reaches 1.2 on
        // the third update and emits on the fourth.
        if (mCurrentDelayTime >= StartDelayTime) return Emit(EmitTime);
        mCurrentDelayTime += Time::Delta();
        if (mEmiter) mEmiter->Stop();
    } else if (mState == ParticleState::ParticleStateEmitting && EmitTime >= kShortestEmission) {
        if (mCurrentEmitTime >= EmitTime) return Stop();
        mCurrentEmitTime += Time::Delta();
    }
}

void ParticleControl::Emit(float duration) {
    mCurrentEmitTime = 0;
    EmitTime = duration;
    mState = ParticleState::ParticleStateEmitting;
    Resume();
}

// Only sets the times and the state; the next Update stops a running emitter if there is a delay
// to wait out.
void ParticleControl::Emit(float delay, float duration) {
    StartDelayTime = delay;
    EmitTime = duration;
    mCurrentDelayTime = mCurrentEmitTime = 0;
    mState = ParticleState::ParticleStateStart;
}

// Holds the particles only. Update goes on counting, so EmitTime can run out during a pause.
void ParticleControl::Pause() {
    if (mEmiter) mEmiter->Pause();
}

void ParticleControl::Resume() {
    if (mEmiter) mEmiter->Play();
}

void ParticleControl::Stop() {
    mState = ParticleState::ParticleStateFinish;
    if (mEmiter) mEmiter->Stop();
    if (IsAutoDestroy) Node()->DestroyAfter(DestoryDelay);
}

}  // namespace fw
