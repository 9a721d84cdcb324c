/*
 * Builds three banners that spring up and shrink away at the triggers of their state machines.
 * AddBanner makes the machine and the moving node. AddBanners then puts the pictures on that node
 * and hands the machines and labels to the HUD's control, which can fill in the texts and fire the
 * triggers.
 */
#include "content/runner/hud/Hud.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/animation/Keys.h"

namespace fw::content::runner {
namespace {

using namespace kit;

// The clips find their node by this name, so the group in AddBanner must bear it too.
constexpr const char* kFace = "Face";

// The face stays on until 0.27 of the 0.3 seconds and then takes the end value: popping to 1
// leaves it on, popping to 0 switches it off.
Ref<AnimationClip> Popping(float from, float to, Ease ease) {
    constexpr float kSeconds = 0.3f;
    auto clip = MakeRef<AnimationClip>(kSeconds);
    clip->Scale(kFace, Keys<Vector3>{{0, Vector3(from)}, {kSeconds, Vector3(to), ease}})
        .Active(kFace, [to](float time) { return time < kSeconds * 0.9f ? 1 : to; });
    return clip;
}

/// A banner that pops up and away at the two triggers. Gives the node to put its picture on.
SceneNode* AddBanner(SceneNode* anchor, Handle<ClipStateMachine>& machine, const char* show,
                     const char* hide) {
    SceneNode* face = AddGroup(anchor, kFace);
    // Hidden by hand, because the state "Away" has no clip that would do it.
    face->SetActive(false);
    anchor->Add<ClipPlayer>()->UsesRealTime = true;
    machine = anchor->Add<ClipStateMachine>();
    // A hide that comes while nothing is shown leads to "Away", not to "Leaving", whose clip
    // starts at full size and would flash the banner.
    machine->AddState("Away")
        .AddState("Shown", Popping(0.2f, 1, Ease::OutBack))
        .AddState("Leaving", Popping(1, 0, Ease::InBack))
        .OnTrigger(ClipStateMachine::kAnyState, show, "Shown")
        .OnTrigger("Shown", hide, "Leaving")
        .OnTrigger(ClipStateMachine::kAnyState, hide, "Away");
    return face;
}

}  // namespace

void AddBanners(IngameUiControl& ui) {
    SceneNode* power = AddBanner(AddAnchor(ui.Node(), "PowerBanner", Side::Bottom, {0, 56}),
                                 ui.powerIndicatorAnim, "ShowPowerUp", "HidePowerUps");
    ui.powerUpIndicatorText = AddRibbon(power, "Ribbon", "", {}, 420, kRose);

    // This banner hangs on the HUD group and vanishes with it, while the other two hang on the
    // interface's own node.
    SceneNode* best = AddBanner(AddAnchor(ui.HUD, "BestBanner", Side::Bottom, {0, 56}), ui.highestScoreAnim,
                                "ShowHighestScore", "HideHighestScore");
    ui.highestScoreText = AddRibbon(best, "Ribbon", "", {}, 380);
    ui.highestScoreText->SetWidth(150);
    AddIcon(best, "IconTrophy", {-112, 10}, 76);

    SceneNode* toast = AddBanner(AddAnchor(ui.Node(), "Toast", Side::Right, {-160, 20}), ui.moveIndicatorAnim,
                                 "NewPosition", "Previous");
    AddPicture(toast, "Patch", PatchSkin({290, 116}, kCream));
    AddRays(toast, {-130, 40}, 130);
    AddIcon(toast, "IconStar", {-130, 40}, 72);
    ui.missionCompletedText = AddText(toast, "Label", "", {12, 0}, {220, 88}, 26);
}

}  // namespace fw::content::runner
