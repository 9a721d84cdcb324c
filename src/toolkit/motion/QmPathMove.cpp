/*
 * Runs a tween along a copy of the path; its completion clears mMoving and, with IsLoop, starts
 * the next run.
 */
#include "toolkit/motion/QmPathMove.h"

namespace fw {

void QmPathMove::MoveGlidePath(Action callback) {
    Tweens::Path path = mPath;
    path.FaceAlong = true;
    Tweens::Follow(Node(), std::move(path), Duration)
        .SetEase(Ease)
        .SetOwner(this)
        .OnComplete(std::move(callback));
    mMoving = true;
}

void QmPathMove::Run() {
    MoveGlidePath([this] { OnMoveCompleted(); });
}

void QmPathMove::OnMoveCompleted() {
    mMoving = false;
    if (IsLoop) Run();
}

// Also picks up IsLoop being set after a run has ended.
void QmPathMove::Update() {
    if (IsLoop && !mMoving) Run();
}

}  // namespace fw
