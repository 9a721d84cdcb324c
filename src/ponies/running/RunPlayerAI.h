#pragma once

#include "core/stages/StagePerformer.h"
#include "ponies/Player.h"

namespace fw {

/// The pony of the runner. The runner's body plays its clips directly: its stages are never ticked.
class RunPlayerAI : public Player {
public:
    enum class PlayerStage { Jump, Idle, Walk, Run, Fly };

    static RunPlayerAI* Replace(int key, SceneNode* placeholder) {
        return Player::Replace<RunPlayerAI>(key, placeholder);
    }

    /// With a `minSwitchTime` above 0, refused until a current stage has lasted that many seconds.
    bool SetStage(PlayerStage stage, float minSwitchTime);

private:
    void SuperStart() override;
    /// Plays the clip once and calls `then` at its completion.
    void PlayOnce(const std::string& clip, Action then = {});

    StagePerformer mStage;
    ListenerId mCompletion = 0;
};

}  // namespace fw
