#pragma once

#include "core/animation/Entity.h"

namespace fw {

/// A prop that plays its clip and a sound when it is tapped, several times over with pauses in between. It
/// makes its own collider from its meshes.
class TouchObject : public Entity {
public:
    std::string SoundID = "Common:003";
    std::string AnimationName = "None";
    /// Play along, each with a clip of its own.
    std::vector<FollowInfo> FollowObjects;
    /// Seconds before the first play, and between plays.
    float DelayTime = 0;
    float LoopDelay = 3;
    /// Plays for each tap; -1 is endless.
    int LoopNum = 10;
    /// Since the last tap.
    int PlayedNum = 0;

    using Entity::PlayAnimation;
    void PlayAnimation(float delayTime);
    void OnComplete();
    /// True when there was no mesh to make it from.
    bool AddCollider();
    std::vector<std::string> GetAllAnimationNames() const;

    void HandlePress(bool down) override;

private:
    void Start() override;
};

}  // namespace fw
