/*
 * Keeps a carousel pony hovering, and lets a cheer interrupt it.
 */
#include "ponies/carousel/SelectPlayer.h"

namespace fw {
namespace {

constexpr std::string_view kHoverClip = "0009_Fly_Idle";
constexpr std::string_view kCheerClip = "0008_Win";
constexpr float kCheerFade = 0.3f;
constexpr int kHoverLoops = 3;

}  // namespace

void SelectPlayer::SuperStart() {
    Player::SuperStart();
    OnAnimationCompletedWithName.Add(this, [this](const std::string& name, Entity*, int loops) {
        // Any other clip, such as the cheer, gives way to hovering at its first completion, though
        // it was started as a loop.
        if (name != kHoverClip || loops >= kHoverLoops) Hover();
    });
    Hover();
}

void SelectPlayer::Hover() {
    PlayAnimation(kHoverClip, WrapMode::Loop, 0, kDefaultCompletion);
}

void SelectPlayer::TouchMe() {
    // A further tap doesn't restart a cheer that is running.
    if (!IsPlaying(kCheerClip)) PlayAnimation(kCheerClip, WrapMode::Loop, kCheerFade, kDefaultCompletion);
}

}  // namespace fw
