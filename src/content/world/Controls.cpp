/*
 * Builds three pieces of interface, each by a function that fills the root node it is given: a
 * corner with round buttons and a time label, a bar with an icon at either end, and a short burst
 * of twinkles. RegisterWorldControls ties each function to its template path.
 */
#include "content/world/Controls.h"

#include "content/kit/Layout.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "core/components/LifeTime.h"
#include "engine/scene/Resources.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr float kCornerButtonSize = 124;

void BuildFlightButton(SceneNode& root) {
    SceneNode* corner = AddGroup(&root, "Buttons", {-80, 65});
    AddRoundButton(corner, "Fly", "IconWing", kCornflower, {}, kLeastTouchSize);
    AddRoundButton(corner, "NearView", "IconPony", kRose, {}, kLeastTouchSize);
    const Button* operate =
        AddRoundButton(corner, "Operate", "IconWings", kCornflower, {}, kCornerButtonSize);
    // Only the icon pulses, so the button's own node keeps its size.
    Pulse(operate->Node()->FindChild("Icon"), 0.05f, 1.4f);
    AddLabel(corner, "TimeLabel", "", {0, -40}, {110, 36}, 28);
}

/// It rests below the screen's edge.
void BuildTimerBar(SceneNode& root) {
    const Vector2 size(440, 40);
    // The fill measures 428 by 28 in a track of 440 by 40, which leaves a rim of 6 all round while
    // both share a centre.
    const Vector2 inside = size - Vector2(12);
    SceneNode* bar = AddGroup(&root, "Bar", {0, -68});
    AddPicture(bar, "back", TrackSkin(size));
    AddPicture(bar, "front", FillSkin(inside, kCornflower));
    AddIcon(bar, "IconWings", {-size.x / 2 - 22, 4}, 84);
    AddIcon(bar, "IconClock", {size.x / 2 + 16, 2}, 68);
}

void BuildReadySparkle(SceneNode& root) {
    // Timed to the button, which slides in as the curtain opens.
    ParticleSettings stars = FlatBurst(Motif::Twinkle, 12, 110, 38, kGoldenColors);
    stars.Delay = 0.9f;
    AddEffect(root, {stars});
    // The burst starts at 0.9, so it has 2.1 left to play before the root is destroyed. A longer
    // delay or lifetime for the stars needs a larger number here too.
    root.Add<AutoDestroy>()->Delay = 3;
}

}  // namespace

void RegisterWorldControls() {
    Resources::RegisterTemplate("UI/Game/NodeTemplates/Main/StageViewSwitch", BuildFlightButton);
    Resources::RegisterTemplate("UI/Game/NodeTemplates/P008/ProgressBar", BuildTimerBar);
    Resources::RegisterTemplate("Particles/UnLock/UnLock", BuildReadySparkle);
}

}  // namespace fw::content
