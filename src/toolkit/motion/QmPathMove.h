#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fw {

/// Moves its node along a path from its start on, facing the way it goes.
class QmPathMove : public Component {
public:
    Tweens::Path mPath;
    bool IsLoop = false;
    /// Seconds for one run.
    float Duration = 1;
    fw::Ease Ease = fw::Ease::OutQuad;

    void MoveGlidePath(Action callback);

private:
    void Start() override { Run(); }
    void Update() override;
    void Run();
    void OnMoveCompleted();

    bool mMoving = false;
};

}  // namespace fw
