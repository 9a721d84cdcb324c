/*
 * Opens and closes the ring of games in the hub and checks where its icons lie, which of them
 * react, and what its events and hints do. Toggle taps the middle of the ring and waits until the
 * movement is over; tests about an interrupted opening call Open directly instead.
 */
#include "engine/ui/Tweeners.h"
#include "ponies/ring/GuidePlanel.h"
#include "tests/ponies/hub/HubFixture.h"

namespace fw {
namespace {

class GameRingTest : public HubFixture {
protected:
    static SceneNode* Part(std::string_view name) { return Ring().Node()->FindDescendant(name); }
    // Adds a zero depth so that IsNear can compare pixels as vectors.
    static Vector3 OnScreen(const SceneNode* node) { return {PixelOf(node), 0}; }
    static bool Spins(std::string_view game) {
        return Part(game)->GetInChildren<RotationTweener>()->IsEnabled();
    }

    void Toggle() {
        Tap(PixelOf(Part("Background")));
        Run(1.2f);
    }
};

TEST_F(GameRingTest, FansOutClockwiseAndShowsWhatIsOpenAndWhatIsNew) {
    // Has to come before the hub is entered. With P001 completed, P002 is open and new, while P003
    // stays closed.
    Game().CompleteGame(PageNumber::P001);
    EnterHub();
    Toggle();
    EXPECT_TRUE(IsNear(OnScreen(Part("P001")), {860, 360, 0}, 1));
    // Both icons lie 220 pixels from (640, 360), 72 degrees apart, which makes five places on the
    // circle.
    EXPECT_TRUE(IsNear(OnScreen(Part("P002")), {708, 151, 0}, 1));
    EXPECT_FALSE(Part("P002")->FindChild("Icon_Gray")->IsActive());
    EXPECT_TRUE(Part("P003")->FindChild("Icon_Gray")->IsActive());
    EXPECT_FALSE(Spins("P001"));
    EXPECT_TRUE(Spins("P002"));
    Toggle();
    EXPECT_FALSE(Spins("P002"));
}

TEST_F(GameRingTest, AClosedGameShakesTheOpenOneAndTheLastPlaceDoesNothing) {
    EnterHub();
    Toggle();
    Tap(PixelOf(Part("P005")));
    EXPECT_FALSE(Spins("P001"));

    Tap(PixelOf(Part("P003")));
    EXPECT_TRUE(Spins("P001"));
    EXPECT_TRUE(RunUntil([] { return glm::distance(Part("P001")->LocalScale(), kOne) > 0.03f; }, 1));
    EXPECT_FALSE(PBase::IsLoading);

    // Closed in mid-wobble, the icon goes away all the same.
    Toggle();
    // The wobble also changes the scale, so it must not write its own value over the closed one.
    EXPECT_TRUE(IsNear(Part("P001")->LocalScale(), kZero));
}

TEST_F(GameRingTest, ClosedAtOnceItNeverFansOutAndReportsOnce) {
    EnterHub();
    int hides = 0;
    int firstHides = 0;
    Ring().OnHide.Add(nullptr, [&] { ++hides; });
    Ring().OnFirstHide.Add(nullptr, [&] { ++firstHides; });
    for (int round = 1; round <= 2; ++round) {
        Ring().Open(true);
        // Closes before the first icon starts to grow; the two seconds of watching below would
        // catch a late fan-out.
        Run(0.3f);
        Ring().Open(false);
        Ring().Open(false);
        EXPECT_FALSE(RunUntil([] { return Part("P001")->LocalScale().x > 0; }, 2));
        // Two calls to close count as one hide in each round.
        EXPECT_EQ(hides, round);
    }
    EXPECT_EQ(firstHides, 1);
}

TEST_F(GameRingTest, TheFirstRunHintAlwaysPointsAtTheNextThingToTouch) {
    EnterHub();
    const SceneNode* hint = SceneNode::Find("UIGuide");
    // Each Toggle opens or closes the ring, so the hint changes between the middle and the first
    // game.
    for (const char* target : {"Background", "P001", "Background", "P001"}) {
        EXPECT_TRUE(hint->IsActive());
        EXPECT_TRUE(IsNear(OnScreen(hint), OnScreen(Part(target)), 2)) << target;
        Toggle();
    }
}

TEST_F(GameRingTest, TheFingerHintSwipesToAndFro) {
    EnterHub();
    const SceneNode* hint = GuidePlanel::Show(kZero, true, GuidePlanel::Finger_Move::Left)->Node();
    EXPECT_FALSE(hint->FindChild("Circle")->IsActive());
    Run(1);
    // One second takes the finger 200 pixels out, and the next one brings it back.
    EXPECT_TRUE(IsNear(hint->FindChild("Finger")->LocalPosition(), {-200, 0, 0}, 8));
    Run(1);
    EXPECT_TRUE(IsNear(hint->FindChild("Finger")->LocalPosition(), kZero, 8));
}

}  // namespace
}  // namespace fw
