/*
 * Builds the four swiping lessons and their caption, and hands them to the Tutorials component on
 * the HUD's node. The lessons are the same drawing laid out along different directions. Each
 * starts switched off and carries its own looping clip, so that component need only switch on the
 * one it wants.
 */
#include "content/runner/hud/Hud.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Keys.h"
#include "games/runner/hud/Tutorials.h"

namespace fw::content::runner {
namespace {

using namespace kit;

/// A hand that swipes along a row of dots to an arrow, over and over.
SceneNode* AddSwipe(SceneNode* parent, const char* name, const char* arrow, const Vector2& way) {
    // The vector gives both the direction and half the length of the swipe. The upright lessons,
    // whose x is 0, are moved 210 to the side.
    SceneNode* lesson = AddGroup(parent, name, {way.x == 0 ? 210 : 0, 50});
    lesson->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        const auto step = static_cast<float>(i);
        // The dots lie at -1, -0.64, -0.28, 0.08 and 0.44 of the way and grow from 22 to 42
        // towards the goal at 1.08. For the left swipe they begin at x 190, and the goal is at
        // about -205.
        AddPicture(lesson, "Dot", CandySkin(Vector2(22 + 5 * step), kRose), way * (step * 0.36f - 1));
    }
    AddPicture(lesson, "Goal", CandySkin(Vector2(112), kRose), way * 1.08f);
    AddIcon(lesson, arrow, way * 1.08f, 74);
    AddPicture(lesson, "Hand", "guide_hand", {}, Vector2(290));

    // The hand fades in and shrinks as if pressing down before it moves at 0.35 seconds. It stops
    // short of the goal at 1.05 and is gone by 1.45, so its jump back to the start when the clip
    // loops at 1.5 is not seen.
    const Vector3 end(way * 0.85f, 0);
    const Vector3 start(-way, 0);
    auto clip = MakeRef<AnimationClip>(1.5f, WrapMode::Loop);
    clip->Position("Hand", Keys<Vector3>{{0.35f, start}, {1.05f, end, Ease::InOutSine}})
        .Scale("Hand", Keys<Vector3>{{0, Vector3(1.3f)}, {0.3f, kOne}, {1.15f, kOne}, {1.5f, Vector3(1.3f)}})
        .Value("Hand", Keys<float>{{0, 0}, {0.2f, 1}, {1.2f, 1}, {1.45f, 0}},
               [](SceneNode& hand, float alpha) { hand.Get<Widget>()->SetAlpha(alpha); });
    auto* player = lesson->Add<ClipPlayer>();
    player->AddClip("Swipe", clip);
    player->PlaysAutomatically = true;
    return lesson;
}

}  // namespace

void AddTutorial(IngameUiControl& ui) {
    SceneNode* pictures = AddGroup(ui.Node(), "Tutorial");
    auto* tutorial = ui.Node()->Add<Tutorials>();
    tutorial->tutorialParent = pictures;
    tutorial->hud = ui.HUD;
    SceneNode* caption = AddAnchor(pictures, "Caption", Side::Bottom, {0, 48});
    AddPicture(caption, "Patch", PatchSkin({660, 72}, kCream));
    tutorial->swipeInfo = AddText(caption, "SwipeInfo", "", {}, {610, 50}, 32);
    tutorial->swipeLeft_Obj = AddSwipe(pictures, "SwipeLeft", "IconArrowLeft", {-190, 0});
    tutorial->swiperight_Obj = AddSwipe(pictures, "SwipeRight", "IconArrowRight", {190, 0});
    tutorial->swipeUp_Obj = AddSwipe(pictures, "SwipeUp", "IconArrowUp", {0, 120});
    tutorial->swipeDown_Obj = AddSwipe(pictures, "SwipeDown", "IconArrowDown", {0, -120});
}

}  // namespace fw::content::runner
