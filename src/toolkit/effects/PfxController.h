#pragma once

#include <vector>

#include "core/stages/StagePerformer.h"
#include "engine/scene/Component.h"

namespace fw {

class NodeTemplate;
class ParticleSystem;

/// Plays a list of particle effects under its node, each with its own delay and repeats. They are named by
/// their index; one that is out of range or has no template is passed over.
class PfxController : public Component {
public:
    enum class PfxPlayMode { Once, Loop };

    struct PfxObjectData {
        PfxPlayMode PlayMode = PfxPlayMode::Once;
        /// Seconds before the first play, and between plays.
        float StartDelay = 0;
        float LoopInterval = 0;
        /// Plays in all when looping; -1 is endless.
        int LoopCount = -1;
        /// With a particle system on its root.
        Ref<NodeTemplate> ParticleNodeTemplate;
        bool Active = true;
        Vector3 PositionOffset;
    };

    /// The player of one effect.
    class PfxOperator {
    public:
        explicit PfxOperator(ParticleSystem* system);
        PfxOperator(const PfxOperator&) = delete;

        /// While false its time stands still.
        bool Active = false;

        ParticleSystem* Ps() const;
        const Vector3& Offset() const { return mOffset; }
        void SetOffset(const Vector3& offset);

        void Reset(PfxPlayMode mode, float startDelay, float loopInterval, int loopCount);
        void Play();
        void Stop();
        void Update(float delta);

    private:
        void Init();

        Handle<ParticleSystem> mPs;
        Vector3 mOffset;
        PfxPlayMode mPlayMode = PfxPlayMode::Once;
        float mStartDelay = 0;
        float mLoopInterval = 0;
        int mLoopCount = -1;
        int mCurLoopCount = 0;
        StagePerformer mStagePerformer;
    };

    std::vector<PfxObjectData> PfxDataArray;
    /// One for each record; null for one without an effect.
    NotCloned<std::vector<Ref<PfxOperator>>> PfxOpertors;

    int QueryFxCount() const { return static_cast<int>(PfxOpertors.size()); }
    void PlayFx(int index);
    void StopFx(int index);
    /// Reads the record anew and plays from the start.
    void ResetFx(int index);
    void SetFxOffset(int index, const Vector3& offset);
    void SetFxActive(int index, bool b);
    void PlayAllFx() { ForAll(&PfxController::PlayFx); }
    void StopAllFx() { ForAll(&PfxController::StopFx); }
    void ResetAllFx() { ForAll(&PfxController::ResetFx); }

    /// The node's own position for an index out of range.
    Vector3 CalcFxPositionInWorld(int index) const;
    Vector3 CalcFxPositionInLocal(const Vector3& posInWorld) const;

private:
    void Awake() override;
    void Update() override;

    Ref<PfxOperator> MakeOperator(const PfxObjectData& data) const;
    bool HasRecord(int index) const { return index >= 0 && index < std::ssize(PfxDataArray); }
    PfxOperator* Find(int index) const;
    void ForAll(void (PfxController::*operation)(int));
};

}  // namespace fw
