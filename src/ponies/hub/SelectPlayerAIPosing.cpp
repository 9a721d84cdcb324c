// The stages in which a hub pony does not walk: cheering, leaning on the screen and hovering.

#include "core/utils/Chance.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "ponies/hub/SelectPlayerAI.h"
#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

using namespace PonyStage;

constexpr float kFade = 0.1f;

constexpr const char* kLeanClip = "A_pole_loop";
constexpr std::string_view kLeanCall = "Lean";
const Vector3 kLeanPlace{0, -0.03f, -1.78f};
const Vector3 kLeanTurn{0, -180, 0};
constexpr float kApproachTime = 0.6f;
constexpr float kLeanDelay = 0.5f;
/// Seconds after which a leaning pony asks to be petted.
constexpr float kPatience = 3;

constexpr float kFlightFade = 0.6f;
constexpr float kRiseTime = 1;

}  // namespace

// The clip is stored before the stage is requested, because the stage reads it when it starts.
void SelectPlayerAI::TouchDog(std::string clip) {
    mTouchAni = std::move(clip);
    mStage.SetNextStage(kLyingOnScreenTouch);
}

void SelectPlayerAI::AddPosingStages() {
    const auto stopListening = [this](fw::Stage&) { StopListening(); };
    // Switches agent and collider together, so that the agent does not steer the pony while tweens
    // move it or while it leans.
    const auto setOnLawn = [this](bool on) {
        mAgent->SetEnabled(on);
        Node()->Get<Collider>()->SetEnabled(on);
    };
    const auto backOnLawn = [=, this](fw::Stage&) {
        // Leaving within the first half second would otherwise let the delayed clip start in the
        // middle of another stage.
        CancelCalls(kLeanCall);
        StopListening();
        setOnLawn(true);
    };
    // Plays a clip and returns to leaning at its first completion; the calling stage must stop
    // listening when it ends.
    const auto playThenLean = [this](std::string_view clip) {
        PlayAnimation(clip, kFade, kDefaultCompletion);
        WhenCompleted([this] { mStage.SetNextStage(kLyingOnScreenIdle); });
    };

    const auto cheer = [this](fw::Stage&) {
        PlayAnimation(Template()->Happy, kFade, kDefaultCompletion);
        WhenCompleted([this] {
            // With its own position as the goal, the pony arrives at once in FreeRoam, which turns
            // to idle after its least walking time.
            DestPos = Node()->Position();
            mStage.SetNextStage(kFreeRoam);
        });
    };
    mStage.Add(kLyingOnScreenLeave, cheer, {}, stopListening);

    const auto approach = [=, this](fw::Stage&) {
        Tweens::RotateLocal(Node(), FromEuler(kLeanTurn), kApproachTime).SetEase(Ease::Linear);
        Tweens::MoveLocal(Node(), kLeanPlace, kApproachTime).SetEase(Ease::Linear);
        // The clip starts after 0.5 seconds of a 0.6 second approach, so the pony begins to lean
        // just before it is in place.
        CallAfter(kLeanCall, kLeanDelay, [=] { playThenLean("A_pole_start"); });
        setOnLawn(false);
    };
    mStage.Add(kLyingOnScreen, approach, {}, backOnLawn);

    const auto lean = [=, this](fw::Stage&) {
        // Needed again although the stage before may have done the same, because that stage's end
        // put the pony back on the lawn.
        setOnLawn(false);
        Loop(kLeanClip, kFade);
    };
    const auto beg = [this](fw::Stage& stage) {
        // This goes through the touch stage, whose completion leads back here with a new stage
        // time, so an unpetted pony repeats it after each further wait.
        if (stage.TickTime() > kPatience) TouchDog(kLeanClip);
    };
    mStage.Add(kLyingOnScreenIdle, lean, beg, backOnLawn);

    // Turns off only the agent and leaves the collider as it is, unlike the two leaning stages.
    const auto answer = [=, this](fw::Stage&) {
        mAgent->SetEnabled(false);
        playThenLean(mTouchAni);
    };
    mStage.Add(kLyingOnScreenTouch, answer, {}, [this](fw::Stage&) {
        mAgent->SetEnabled(true);
        StopListening();
    });

    // Does not end by itself; the pony idles until another stage is requested.
    mStage.Add(kRunAwayIdle, [this](fw::Stage&) { Loop("A_idle", kFade); }, {}, {});

    const auto takeOff = [this](fw::Stage&) {
        const auto hover = [this] { Loop("0009_Fly_Idle", kFlightFade); };
        Loop("0013_Fly_Up", kFlightFade);
        // RandomInt(3) yields 0 to 2, so the pony rises by 1 to 3 units and moves by 0 or 1 along
        // z.
        const int up = 1 + ToolUtils::RandomInt(3);
        const Vector3 rise(0, up, ToolUtils::RandomInt(2));
        Tweens::Kill(Node());
        Tweens::Move(Node(), Node()->Position() + rise, kRiseTime).SetEase(Ease::InBack).OnComplete(hover);
        // The end of the rise and the first completion of the climbing clip both lead to hovering,
        // so the pony does not wait for the later of the two.
        WhenCompleted(hover);
    };
    mStage.Add(kAIFlyRoam, takeOff, {}, stopListening);
}

}  // namespace fw
