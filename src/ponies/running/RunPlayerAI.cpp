/*
 * Gives the runner's pony stages that each start a clip. SuperStart registers the stages with
 * closures over the template's clips, SetStage asks for one by name, and PlayOnce links a clip to
 * what follows it, as FlyUp to the looping FlyStraight.
 */
#include "ponies/running/RunPlayerAI.h"

#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

// Indexed by PlayerStage, so the order must match the enum: Fly is 4 and picks the last name.
constexpr std::array kStageNames{"Jump", "Idle", "Walk", "Run", "Fly"};
constexpr float kSlowFade = 0.6f;
constexpr float kQuickFade = 0.35f;

}  // namespace

void RunPlayerAI::SuperStart() {
    Player::SuperStart();
    const PlayerTemplate* clips = Template();
    const auto idle = [=, this](Stage&) { PlayOnce(clips->Idle); };
    const auto jump = [=, this](Stage&) { PlayOnce(clips->Jump); };
    const auto run = [=, this](Stage&) {
        PlayAnimation(clips->Run, WrapMode::Loop, kQuickFade, kDefaultCompletion);
    };
    const auto glide = [=, this] {
        PlayAnimation(clips->FlyStraight, WrapMode::Loop, kSlowFade, kDefaultCompletion);
    };
    const auto rise = [=, this](Stage&) { PlayOnce(clips->FlyUp, glide); };
    const auto land = [=, this](Stage&) {
        // A minimum of -1 skips the time check, so landing is not refused.
        PlayOnce(clips->FlyDown, [this] { SetStage(PlayerStage::Run, -1); });
    };
    mStage.Add("Idle", idle, nullptr, idle);
    mStage.Add("Jump", jump, nullptr, run);
    mStage.Add("Fly", rise, nullptr, land);
}

void RunPlayerAI::PlayOnce(const std::string& clip, Action then) {
    // A clip that was cut short must not leave its follow-up behind, or a broken-off FlyUp would
    // start the glide when the next clip ends.
    OnAnimationCompleted.Remove(mCompletion);
    PlayAnimation(clip, kSlowFade, kDefaultCompletion);
    if (!then) return;
    mCompletion = OnAnimationCompleted.Add(this, [this, then] {
        OnAnimationCompleted.Remove(mCompletion);
        then();
    });
}

bool RunPlayerAI::SetStage(PlayerStage stage, float minSwitchTime) {
    const Stage* current = mStage.GetCurStageInstance();
    // With a minimum of 0.5, a stage that is 0.3 s old refuses the switch, and so does having no
    // stage yet.
    if (minSwitchTime > 0 && (!current || current->TickTime() < minSwitchTime)) return false;
    mStage.SetNextStage(kStageNames[static_cast<int>(stage)]);
    return true;
}

}  // namespace fw
