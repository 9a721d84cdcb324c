#pragma once

#include "core/stages/StagePerformer.h"
#include "ponies/Player.h"

namespace fw {

/// The pony in the boutique: a drag turns it and a tap makes it cheer.
class P004Pony : public Player {
public:
    static P004Pony* Replace(SceneNode* placeholder) { return Player::Replace<P004Pony>(placeholder); }

    /// Turns back to the way it stood at first.
    void ResetLookAt();

private:
    void SuperStart() override;
    void OnTick() override;

    void AddStages();
    void AddTouchArea();
    void Loop(std::string_view clip);
    void TurnTo(float angle, float seconds);

    StagePerformer mStage;
    ListenerId mClipListener = 0;
    bool mIsMoved = false;
    /// Degrees about the vertical.
    float mPonyAngle = 180;
    float mOrginAngle = 0;
};

}  // namespace fw
