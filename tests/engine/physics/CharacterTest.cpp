/*
 * Drives a character capsule over floors, seams and kerbs and into walls, triggers and a cart,
 * then checks where it ends and which notices its node received. Each test places colliders and
 * calls RunAt, which moves the body and steps the engine once per frame. The vertical speed in
 * mRise outlives a call, so one run continues the last, and writing to it between runs makes a
 * jump.
 */
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace fw {
namespace {

class CharacterTest : public PhysicsTest {
protected:
    static constexpr float kStandingHeight = 1.08f;

    /// Runs along z under gravity; returns how many of the frames ended on the ground.
    int RunAt(float speed, int frames) {
        int grounded = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Gravity also pulls while standing, so every Move presses the body down; the reset
            // after landing stops that speed from piling up.
            mRise -= 20 * Time::kFrame;
            mBody->Move(Vector3(0, mRise, speed) * Time::kFrame);
            if (mBody->IsGrounded()) mRise = 0;
            grounded += mBody->IsGrounded();
            Step();
        }
        return grounded;
    }

    // Members are initialised in this order: the node comes from the body, and the log is added to
    // the node.
    CharacterController* mBody = Place<CharacterController>("Runner", {0, kStandingHeight, 0});
    SceneNode* mNode = mBody->Node();
    ContactLog* mNotices = mNode->Add<ContactLog>();
    float mRise = 0;
};

TEST_F(CharacterTest, LandsJumpsAndEntersATrigger) {
    Place<MeshCollider>("Floor", kZero, Vector3(40))->SetMesh(Square());
    Place<BoxCollider>("Star", {0, 3.5f, 0})->SetTrigger(true);
    mNode->SetPosition({0, 1.8f, 0});
    EXPECT_EQ(RunAt(0, 5), 0);
    RunAt(0, 30);
    EXPECT_EQ(RunAt(0, 30), 30);
    EXPECT_TRUE(IsNear(mNode->Position(), {0, kStandingHeight, 0}));
    EXPECT_EQ(mNotices->Lines, Lines{});

    // Rising at 8 against a pull of 20 lasts about 47 frames, so 40 frames stay airborne and the
    // next 20 include the landing.
    mRise = 8;
    EXPECT_EQ(RunAt(0, 40), 0);
    RunAt(0, 20);
    EXPECT_TRUE(mBody->IsGrounded());
    EXPECT_EQ(mNotices->Lines, (Lines{"enter Star", "exit Star"}));
    EXPECT_GT(mNotices->Stays, 5);
}

TEST_F(CharacterTest, FarAlongATrackItStaysGroundedOverSeamsAndMissesNoThinCoin) {
    constexpr float kStart = 50000;
    mBody->SetRadius(0.2f);
    mNode->SetPosition({0, kStandingHeight, kStart});
    for (int i = 0; i < 8; ++i) Place<BoxCollider>("Track", {0, -0.5f, kStart + i * 110}, {12, 1, 110});
    for (int i = 1; i <= 100; ++i)
        Place<BoxCollider>("Coin", {0, 1, kStart + i * 3.1f}, {1, 1, 0.02f})->SetTrigger(true);
    Step();

    // Speed 60 is one unit per frame, fifty times the thickness of a coin, so testing end
    // positions alone would skip coins.
    EXPECT_EQ(RunAt(60, 600), 600);
    EXPECT_TRUE(IsNear(mNode->Position(), {0, kStandingHeight, kStart + 600}, 0.01f));
    EXPECT_EQ(std::ranges::count(mNotices->Lines, "enter Coin"), 100);
}

TEST_F(CharacterTest, StepsOntoAKerbAndIsStoppedByAThinWall) {
    AddFloor();
    Place<BoxCollider>("Kerb", {0, 0.125f, 10}, {4, 0.25f, 14});
    Place<BoxCollider>("Wall", {0, 1, 12}, {4, 2, 0.02f});
    RunAt(5, 60);
    RunAt(100, 20);
    // The wall's near face is at 11.99; the radius of 0.5 and a gap of 0.08 leave the centre at
    // 11.41.
    EXPECT_TRUE(IsNear(mNode->Position(), {0, kStandingHeight + 0.25f, 11.41f}, 0.01f));
    EXPECT_TRUE(IsNear(mNotices->Hits["Wall"], -kForward, 0.01f));
}

TEST_F(CharacterTest, IsPushedOutOfACartThatHasDrivenIntoItUnlessTheirLayersPass) {
    AddFloor();
    Place<BoxCollider>("Cart", {0, 1.5f, 1.9f}, {4, 3, 4})->Node()->SetLayer(9);
    Physics::SetLayersCollide(9, kDefaultLayer, false);
    RunAt(0, 2);
    EXPECT_FALSE(mNotices->Hits.contains("Cart"));

    Physics::SetLayersCollide(kDefaultLayer, 9, true);
    RunAt(0, 2);
    EXPECT_TRUE(IsNear(mNotices->Hits["Cart"], -kForward, 0.01f));
    // The cart begins at z = -0.1, inside the runner, who ends 0.58 before it.
    EXPECT_TRUE(IsNear(mNode->Position(), {0, kStandingHeight, -0.68f}, 0.01f));
}

}  // namespace
}  // namespace fw
