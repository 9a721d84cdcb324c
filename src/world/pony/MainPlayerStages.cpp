// The stages of MainPlayer.

#include "core/loading/LoadingScene.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "world/MainScene.h"
#include "world/pony/MainPlayer.h"

namespace fw {
namespace {

constexpr const char* kIdleClip = "0004_Idle";
constexpr const char* kFlyClip = "0010_Fly_Straight";
constexpr int kLoopsBeforeVariety = 2;
/// One idle variation in this many is a stroll.
constexpr int kStrollOdds = 3;
constexpr float kStrollRadius = 1;
/// Outside this part of the viewport, a pony that has stood for a moment walks back into view.
constexpr Rect kInView{0.1f, 0.1f, 0.8f, 0.6f};
constexpr float kPatience = 0.6f;
constexpr float kRiseSeconds = 0.6f;

// The enumerator's value is the index into the table, so the names must stand in the order of
// PlayerStage: BeginFly is 6 and finds the seventh string. A new stage needs its name at the
// matching place.
std::string StageName(MainPlayer::PlayerStage stage) {
    constexpr const char* kNames[] = {"Touch",        "StandardIdle",         "StandardRoam", "EditorIdle",
                                      "NearViewIdle", "NearViewBodyCaressed", "BeginFly",     "FlyIdle",
                                      "FlyRoam",      "AdventureFly",         "AdventureIdle"};
    return kNames[static_cast<int>(stage)];
}

}  // namespace

bool MainPlayer::SetStage(PlayerStage stage, float minSwitchTime) {
    const Stage* current = mStage.GetCurStageInstance();
    if (minSwitchTime > 0 && (!current || current->TickTime() < minSwitchTime)) return false;
    mStage.SetNextStage(StageName(stage));
    return true;
}

// Stages registered here share one exit handler, which drops this pony's listeners from both
// animation events. An enter handler can therefore add a listener without removing it, and a clip
// that ends later cannot trigger the stage that was left.
void MainPlayer::AddStage(PlayerStage stage, EventStage onEnter, EventStage onUpdate) {
    mStage.Add(StageName(stage), std::move(onEnter), std::move(onUpdate), [this](Stage&) {
        OnAnimationCompleted.Remove(this);
        OnAnimationCompletedWithName.Remove(this);
    });
}

void MainPlayer::InitStages() {
    const auto standIdle = [this](Stage&) { Idle(kIdleClip, [this] { PlayStandRndIdleAnimation(); }); };
    const auto loop = [this](const char* clip) { return [this, clip](Stage&) { Loop(clip); }; };

    AddStage(PlayerStage::Touch, [this](Stage&) { EnterTouch(); });
    AddStage(
        PlayerStage::StandardIdle, [this](Stage&) { Idle(kIdleClip, [this] { VaryStandardIdle(); }); },
        [this](Stage& stage) { StayInView(stage); });
    // Roaming has no enter handler. Its update keeps the pony running through
    // AdjustNavAgentStatus, and goes back to idling once that reports that the walk is over.
    AddStage(PlayerStage::StandardRoam, {}, [this](Stage&) {
        if (!AdjustNavAgentStatus()) SetStage(PlayerStage::StandardIdle, kAtOnce);
    });
    AddStage(PlayerStage::NearViewIdle, standIdle);
    AddStage(PlayerStage::NearViewBodyCaressed, [this](Stage&) {
        PlayNearViewBodyCaressAnimation();
        OnAnimationCompleted.Add(this, [this] { SetStage(PlayerStage::NearViewIdle, kAtOnce); });
    });
    AddStage(PlayerStage::EditorIdle, standIdle);
    AddStage(PlayerStage::FlyIdle,
             [this](Stage&) { Idle("0009_Fly_Idle", [this] { PlayFlyRndIdleAnimation(); }); });
    AddStage(PlayerStage::BeginFly, [this](Stage& stage) { EnterBeginFly(stage); });
    // The flying clip loops until the agent has no path left, and then the pony hovers.
    AddStage(PlayerStage::FlyRoam, loop(kFlyClip), [this](Stage&) {
        if (!mAgent->HasPath()) SetStage(PlayerStage::FlyIdle, kAtOnce);
    });
    AddStage(PlayerStage::AdventureFly, loop(kFlyClip));
    AddStage(PlayerStage::AdventureIdle, loop(kIdleClip));
}

void MainPlayer::Idle(std::string baseClip, Action vary) {
    Loop(baseClip);
    // The first round of the base clip changes nothing, and the second calls `vary`. When a
    // different clip completes, the base clip takes over again, so variations alternate with it
    // for as long as the stage lasts.
    OnAnimationCompletedWithName.Add(this, [this, baseClip = std::move(baseClip), vary = std::move(vary)](
                                               const std::string& clip, Entity*, int loopTimes) {
        if (clip != baseClip) {
            Loop(baseClip);
        } else if (loopTimes >= kLoopsBeforeVariety) {
            vary();
        }
    });
}

void MainPlayer::VaryStandardIdle() {
    // The draw gives 0, 1 or 2, and only 0 leads to a stroll. A pony that is being touched does
    // not wander off.
    if (mIsTouched || Random::Range(0, kStrollOdds) != 0) {
        PlayStandRndIdleAnimation();
    } else {
        AutoMovePony(kStrollRadius);
    }
}

void MainPlayer::StayInView(const Stage& stage) {
    if (mIsTouched || stage.TickTime() <= kPatience) return;
    const Vector3 shown = Camera::Main()->WorldToViewport(Node()->Position());
    // A negative z means that the pony is behind the camera, where x and y alone could still look
    // as if it were in view.
    if (shown.z < 0 || !kInView.Contains(Vector2(shown))) AutoMovePony(kStrollRadius);
}

void MainPlayer::EnterTouch() {
    if (mCurSceneStage != WorldStage::Adventure) {
        Loop(mCurSceneStage == WorldStage::Fly ? "0015_Fly_Circle" : "0006_Itemget");
    }
    // The first completion ends the touch, although the clip is played as a loop.
    OnAnimationCompleted.Add(this, [this] { FinishTouch(); });
}

// The scene stage is read when the clip completes, not when the tap came, so the pony goes to the
// idle that suits where it is now. Only the standard scene stage opens the puzzle.
void MainPlayer::FinishTouch() {
    switch (mCurSceneStage) {
        case WorldStage::Standard:
            SetStage(PlayerStage::StandardIdle, kAtOnce);
            LoadingScene::GotoScene(kPuzzleScene);
            break;
        case WorldStage::Fly: SetStage(PlayerStage::FlyIdle, kAtOnce); break;
        case WorldStage::Editor: SetStage(PlayerStage::EditorIdle, kAtOnce); break;
        case WorldStage::NearView: SetStage(PlayerStage::NearViewIdle, kAtOnce); break;
        case WorldStage::Adventure: break;
    }
}

void MainPlayer::EnterBeginFly(Stage& stage) {
    const auto setRising = [this, &stage](bool rising) {
        // During the rise the stage refuses to be left, and the agent is off so that navigation
        // and the tween do not both move the pony.
        stage.SetAllowSwitchStage(!rising);
        BodyBox->SetEnabled(!rising);
        mAgent->SetEnabled(!rising);
    };
    setRising(true);
    Vector3 aloft = Node()->LocalPosition();
    aloft.y = MainSceneTarget->PonyFlyHeight;
    Tweens::MoveLocal(Node(), aloft, kRiseSeconds).SetEase(Ease::Linear).OnComplete([this, setRising] {
        // The lock must be lifted first, or the switch to FlyIdle on the next line would be
        // refused.
        setRising(false);
        SetStage(PlayerStage::FlyIdle, kAtOnce);
    });
}

}  // namespace fw
