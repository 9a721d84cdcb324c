#pragma once

#include "games/castle_puzzle/PuzzleGame.h"

namespace fw {

class AniEventReceiver;
class GlobeTask;
class MirrorLightTask;

/// The part with two tasks, of which each visit draws one. No control of the game leads here: whoever opens
/// it calls InitPart01 and SetAniEventControllers first.
///
/// "Part01" holds "Task01" with "Camera01" for the mirror light, and "Task02" with "Camera02" for the globe.
class AdventurePart : public PuzzleGame {
public:
    static constexpr int kMirrorTask = 1;
    static constexpr int kGlobeTask = 2;

    void InitPart01();
    /// Draws a task and puts both back to their start.
    void InitTask();
    /// Takes the receiver on "STR/PonyController" below "AniEventController". Its clips
    /// "P001_Part01_Pony_1" and "P001_Part01_Pony_2" bring the pony in.
    void SetAniEventControllers(const std::string& str);
    bool OnAdventureButtonTouchBegin(DragObject* sender);

    /// Under the first curtain.
    void Prepare();
    /// Under the second.
    void Begin();
    /// The pony has come in. False when no story clip of this part was playing.
    bool FinishStoryClip();

    int TaskIndex() const { return mTaskIndex; }

private:
    Handle<MirrorLightTask> mMirrorLight;
    Handle<GlobeTask> mGlobe;
    Handle<AniEventReceiver> mPonyController;
    int mTaskIndex = 0;
    /// 1 while the story clip plays, else 0.
    int mTargetState = 0;
};

}  // namespace fw
