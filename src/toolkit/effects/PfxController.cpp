/*
 * Makes one player for each effect record and drives it every frame. A player is a chain of
 * stages: wait for the delay, play, then either stop or wait for the interval and play again.
 * Stages ask for their successor by name, and PlayFx, StopFx and ResetFx steer the same chain from
 * outside. Records and players share their index, so both lists must keep the same order.
 */
#include "toolkit/effects/PfxController.h"

#include "core/utils/Nodes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"

namespace fw {

PfxController::PfxOperator::PfxOperator(ParticleSystem* system) : mPs(system) {
    Init();
}

void PfxController::PfxOperator::Init() {
    const auto request = [this](const char* stage) { mStagePerformer.SetNextStage(stage); };
    mStagePerformer.Add(
        "FxWaitStart",
        [this](Stage&) {
            mPs->Stop();
            // MakeOperator leaves the instance inactive, so the effect first appears here, once
            // its turn has come.
            mPs->Node()->SetActive(true);
        },
        [=, this](Stage& stage) {
            if (stage.TickTime() > mStartDelay) request("FxPlaying");
        },
        nullptr);
    mStagePerformer.Add(
        "FxPlaying",
        [this](Stage&) {
            // The system's own looping is switched off because repeats are counted here, with the
            // interval between them.
            mPs->Settings.Looping = false;
            mPs->Play();
            ++mCurLoopCount;
        },
        [=, this](Stage& stage) {
            // Time is measured against the system's Duration, not against its last particle.
            if (stage.TickTime() >= mPs->Settings.Duration) request("FxPlayOver");
        },
        nullptr);
    mStagePerformer.Add(
        "FxPlayOver",
        [=, this](Stage&) { request(mPlayMode == PfxPlayMode::Loop ? "FxWaitLoop" : "FxStop"); }, nullptr,
        nullptr);
    mStagePerformer.Add(
        "FxWaitLoop", nullptr,
        [=, this](Stage& stage) {
            // The count already includes the play that has just ended. With a LoopCount of 3 it
            // goes on after plays 1 and 2 and stops after the third; a count of 0 still gives one
            // play, as the test comes after it.
            if (stage.TickTime() > mLoopInterval)
                request(mLoopCount == -1 || mCurLoopCount < mLoopCount ? "FxPlaying" : "FxStop");
        },
        nullptr);
    mStagePerformer.Add(
        "FxStop", [this](Stage&) { mPs->Stop(); }, nullptr, nullptr);
}

ParticleSystem* PfxController::PfxOperator::Ps() const {
    return mPs;
}

void PfxController::PfxOperator::SetOffset(const Vector3& offset) {
    mOffset = offset;
    if (mPs) mPs->Node()->SetLocalPosition(offset);
}

void PfxController::PfxOperator::Reset(PfxPlayMode mode, float startDelay, float loopInterval,
                                       int loopCount) {
    mPlayMode = mode;
    mStartDelay = startDelay;
    mLoopInterval = loopInterval;
    mLoopCount = loopCount;
    Play();
}

// Starts over entirely: the count of plays returns to 0 and the start delay is waited out again.
void PfxController::PfxOperator::Play() {
    if (mPs) mPs->Stop();
    mCurLoopCount = 0;
    mStagePerformer.SetNextStage("FxWaitStart");
}

void PfxController::PfxOperator::Stop() {
    mStagePerformer.SetNextStage("FxStop");
}

void PfxController::PfxOperator::Update(float delta) {
    // The stages use the particle system without a check of their own, so they are not updated
    // once it is gone.
    if (Active && mPs) mStagePerformer.Update(delta);
}

void PfxController::Awake() {
    // A null player is stored too, since leaving it out would shift the index of each later
    // effect.
    for (const PfxObjectData& data : PfxDataArray) PfxOpertors.push_back(MakeOperator(data));
    ResetAllFx();
}

Ref<PfxController::PfxOperator> PfxController::MakeOperator(const PfxObjectData& data) const {
    if (!data.ParticleNodeTemplate) return nullptr;
    const BuildScope asleep;
    SceneNode* instance = data.ParticleNodeTemplate->Instantiate();
    // Made inactive before it joins the tree, so nothing shows until the first stage activates it.
    instance->SetActive(false);
    ToolUtils::AddChild(Node(), instance, true);
    if (!instance->Get<ParticleSystem>()) {
        Log::Error("The effect {} has no particle system on its root.", instance->Name());
        return nullptr;
    }
    // Nested systems are included, inactive ones too, so that activating the node does not start
    // any of them ahead of the playing stage.
    for (ParticleSystem* system : instance->GetAllInChildren<ParticleSystem>(true))
        system->Settings.PlaysOnWake = false;
    return MakeRef<PfxOperator>(instance->Get<ParticleSystem>());
}

void PfxController::Update() {
    for (const Ref<PfxOperator>& player : PfxOpertors) {
        if (player) player->Update(Time::Delta());
    }
}

// Checks the index against both lists, as they are public and can differ in length, for example
// when a record is added after Awake.
PfxController::PfxOperator* PfxController::Find(int index) const {
    return HasRecord(index) && index < QueryFxCount() ? PfxOpertors[index].get() : nullptr;
}

void PfxController::ForAll(void (PfxController::*operation)(int)) {
    for (int index = 0; index < QueryFxCount(); ++index) (this->*operation)(index);
}

void PfxController::PlayFx(int index) {
    if (PfxOperator* player = Find(index)) player->Play();
}

void PfxController::StopFx(int index) {
    if (PfxOperator* player = Find(index)) player->Stop();
}

void PfxController::ResetFx(int index) {
    PfxOperator* player = Find(index);
    if (!player) return;
    const PfxObjectData& data = PfxDataArray[index];
    // Offset and activity are set before Reset, which starts the play.
    player->SetOffset(data.PositionOffset);
    player->Active = data.Active;
    player->Reset(data.PlayMode, data.StartDelay, data.LoopInterval, data.LoopCount);
}

void PfxController::SetFxOffset(int index, const Vector3& offset) {
    // Writes the offset to the record as well, so a later ResetFx keeps it.
    if (PfxOperator* player = Find(index)) player->SetOffset(PfxDataArray[index].PositionOffset = offset);
}

void PfxController::SetFxActive(int index, bool b) {
    if (PfxOperator* player = Find(index)) player->Active = PfxDataArray[index].Active = b;
}

Vector3 PfxController::CalcFxPositionInWorld(int index) const {
    // Uses the record alone, so it also answers for an effect that has no player.
    return Node()->ToWorld(HasRecord(index) ? PfxDataArray[index].PositionOffset : kZero);
}

Vector3 PfxController::CalcFxPositionInLocal(const Vector3& posInWorld) const {
    return Node()->ToLocal(posInWorld);
}

}  // namespace fw
