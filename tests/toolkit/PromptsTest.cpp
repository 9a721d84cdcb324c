/*
 * Follows on-screen hints, such as rings, arrows and fingers, over time and compares the area they
 * cover with the expected one. A helper samples the icon's place and alpha frame by frame, and a
 * second one checks that range, hides the prompt and samples again. The world-space arrow is
 * checked separately by its material and its particles.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "tests/toolkit/WorldPiecesTest.h"
#include "toolkit/prompts/ArrowsPrompt3D.h"
#include "toolkit/prompts/FingerPrompts.h"

namespace fw {
namespace {

/// The target stands in the middle of the screen, where UI units start.
class PromptsTest : public WorldPiecesTest {
protected:
    PromptsTest() { UiRoot::Create(); }

    /// The places that the icon visits in a while, with its alpha as z.
    Bounds Watch(const PromptObject& prompt) {
        Bounds seen;
        // 200 frames are about 3.3 seconds, long enough for the moves tested here to show their
        // whole range.
        for (int frame = 0; frame < 200; ++frame, Step())
            seen.Include(
                {Vector2(prompt.PromptIcom()->Node()->LocalPosition()), prompt.PromptIcom()->Alpha()});
        return seen;
    }

    void ExpectToRoamAndHide(PromptObject& prompt, const Vector2& low, const Vector2& high) {
        const Bounds shown = Watch(prompt);
        EXPECT_TRUE(IsNear(shown.Min, {low, 0}, 0.5f));
        EXPECT_TRUE(IsNear(shown.Max, {high, 1}, 0.5f));
        // The tolerance of 0.5 above suits places but is too wide for alpha, so full visibility
        // gets its own check.
        EXPECT_GT(shown.Max.z, 0.99f);
        prompt.HidePrompt();
        Run(0.35f);
        // Watches a whole stretch after the fade, so an animation that kept running and brought
        // the icon back would be noticed.
        EXPECT_EQ(Watch(prompt).Max.z, 0);
    }

    SceneNode* mTarget = SceneNode::Create();
};

TEST_F(PromptsTest, EachFormMovesItsOwnWayAndReallyHides) {
    PromptObject ring;
    // Without a target the icon exists but must stay invisible.
    ring.ShowPrompt(nullptr, 1);
    EXPECT_EQ(Watch(ring).Max.z, 0);
    ring.ShowPrompt(mTarget, 2);
    ExpectToRoamAndHide(ring, {0, 0}, {0, 0});

    ArrowsPromptObject arrow;
    arrow.ShowPrompt(mTarget, 1);
    ExpectToRoamAndHide(arrow, {0, 45}, {0, 60});

    FingerYoYo finger;
    // Showing it a second time must restart the move and not add to the first one.
    for (int again = 0; again < 2; ++again) finger.ShowPrompt(mTarget, Vector3(10, 20, 0));
    ExpectToRoamAndHide(finger, {10, 20}, {160, 20});
    finger.ShowPrompt(mTarget, 1, {5, 80, 0});
    // Here the vector holds a sideways offset of 5 and a total height of 80, spread evenly around
    // the target.
    ExpectToRoamAndHide(finger, {5, -40}, {5, 40});
    finger.ShowPromptRightToLeft(mTarget, {-10, 0, 0}, {90, 0, 0});
    // The second vector is a distance and not an end point: -10 + 90 = 80.
    ExpectToRoamAndHide(finger, {-10, 0}, {80, 0});
    finger.ShowPromptObjectWithDirector(mTarget, {0, 0.5f, 0}, kZero, 1);
    // Half a unit gives 180 here and a whole unit gives 360 below, so both forms use 360 UI units
    // to a world unit.
    ExpectToRoamAndHide(finger, {0, 0}, {0, 180});
    finger.ShowPromptObjectToObject(mTarget, Show({}), kZero, {1, 0, 0}, 1);
    ExpectToRoamAndHide(finger, {0, 0}, {360, 0});

    FingerVerticalPromptObject vertical;
    vertical.ShowPrompt(mTarget, 1);
    ExpectToRoamAndHide(vertical, {0, -75}, {0, 75});

    FingerClickPromptObject click;
    click.ShowPrompt(mTarget, Vector3(7, 8, 0));
    ExpectToRoamAndHide(click, {7, 8}, {7, 8});
    // Fails if a form asked for an asset that does not exist.
    EXPECT_TRUE(Resources::Missing().empty());
}

TEST_F(PromptsTest, TheVerticalFingerRisesFromTheTargetAndSwipesDownEachRound) {
    FingerVerticalPromptObject finger;
    finger.ShowPrompt(mTarget, 1);
    float shown = 0;
    // Quadratic out: half way through a move it has gone three quarters of the way.
    for (const auto& [seconds, height] : {std::pair{0.15f, 56.25f},
                                          {0.3f, 75.0f},
                                          {0.7f, -37.5f},
                                          {1.05f, -75.0f},
                                          {1.25f, 56.25f},
                                          {1.4f, 75.0f}}) {
        // The table holds times since the start, while Run takes the time to add, so the previous
        // entry is subtracted.
        Run(seconds - std::exchange(shown, seconds));
        EXPECT_NEAR(finger.PromptIcom()->Node()->LocalPosition().y, height, 4) << seconds << " s";
    }
}

TEST_F(PromptsTest, TheWorldArrowShowsAndHidesWithItsSparkles) {
    ArrowsPrompt3D* prompt = ArrowsPrompt3D::Generate();
    const auto alpha = [&] {
        return prompt->Node()->GetInChildren<MeshRenderer>()->SharedMaterial()->MainColor().a;
    };
    const auto* sparkles = prompt->Node()->GetInChildren<ParticleSystem>();
    // It has to stay hidden by itself until Show is called.
    Run(3);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(sparkles->IsEmitting());
    prompt->Show(mTarget);
    Run(3);
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(sparkles->IsEmitting());
    prompt->Hide();
    Run(0.4f);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(sparkles->IsEmitting());
}

}  // namespace
}  // namespace fw
