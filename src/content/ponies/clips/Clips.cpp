/*
 * Ties the names of the body clips to the motions that draw them, each with a length and a wrap
 * mode. RegisterClips files a maker under the path of each clip, and AddClips offers a player the
 * same names and paths, so both must go on reading the one table.
 */
#include "content/ponies/clips/Clips.h"

#include "content/ponies/clips/Motions.h"
#include "engine/animation/ClipPlayer.h"

namespace fw::content::pony {
namespace {

using namespace motion;

struct BodyClip {
    std::string_view Name;
    Pose (*Moves)(float);
    float Seconds;
    WrapMode Wrap = WrapMode::Loop;

    std::string Path() const { return "Entities/Characters/Animation/" + std::string(Name); }
};

// Prance borrows the seconds of the walk because its strides use the same gait, whose hoof speed
// depends on them.
constexpr BodyClip kClips[] = {
    {"0004_Idle", Idle, 2.6f},
    {"0001_Stand", LookAround, 3.2f},
    {kWalkClip, Walk, kWalk.Seconds},
    {kRunClip, Run, kRun.Seconds},
    {"0005_Damage", Stumble, 1.2f, WrapMode::Once},
    {"0006_Itemget", Cheer, 1.5f},
    {"0007_Lose", Droop, 2.8f},
    {"0008_Win", Rear, 2.1f},
    {"0009_Fly_Idle", Hover, 1.6f},
    {"0010_Fly_Straight", Soar, 1.2f},
    {"0013_Fly_Up", Climb, 0.8f},
    {"0014_Fly_Down", Swoop, 0.8f, WrapMode::Once},
    {"0015_Fly_Circle", Twirl, 1.6f},
    {"0016_Fly_Turnback", TurnBack, 1.6f},
    {"0057_Pose_Sit", Sit, 2.4f},
    {"caress_01", Nuzzle, 2},
    {"caress_02", Wriggle, 1.8f},
    {"A_idle", Graze, 3.6f},
    {"A_walk", Prance, kWalk.Seconds},
    {"A_pole_start", StandUp, 0.7f, WrapMode::Once},
    {"A_pole_loop", Beg, 1.8f},
};

}  // namespace

void RegisterClips() {
    // The makers hold a reference to their row, which stays valid because the table lives as long
    // as the program.
    for (const BodyClip& clip : kClips)
        Resources::Register(clip.Path(), [&clip] { return ClipOf(clip.Moves, clip.Seconds, clip.Wrap); });
}

void AddClips(ClipPlayer& player) {
    for (const BodyClip& clip : kClips) player.AddClipByPath(std::string(clip.Name), clip.Path());
}

}  // namespace fw::content::pony
