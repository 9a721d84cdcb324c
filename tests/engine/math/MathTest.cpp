/*
 * Pins down the conventions for rotations, planes and random streams with cases worked by hand.
 * Rotated axes are compared with a tolerance, integer draws exactly.
 */
#include "engine/math/Random.h"
#include "engine/math/Shapes.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

TEST(Axes, TurnsAreLeftHandedAndAppliedAboutZThenXThenY) {
    EXPECT_TRUE(IsNear(FromEuler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(IsNear(FromEuler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(IsNear(FromEuler(0, 0, 90) * kRight, kUp));
    // Right goes up (z), then forward (x), then right again (y); no other order gives that.
    EXPECT_TRUE(IsNear(FromEuler(90, 90, 90) * kRight, kRight));
    // Up goes forward (x), then right (y). With y first it would stay up and end forward.
    EXPECT_TRUE(IsNear(FromEuler(90, 90, 0) * kUp, kRight));
}

TEST(Axes, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360, so -10 becomes 350 and 360 becomes 0. At 90 or 270 about
    // x, the y and z turns share one axis, so the whole turn is expected in y.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}},   {{90, 40, 0}, {90, 40, 0}},         {{-90, 0, 0}, {270, 0, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_TRUE(IsNear(ToEuler(FromEuler(given)), read, 0.05f));
}

TEST(Axes, LookRotationCopesWithEveryDirection) {
    // Looking along up leaves the sideways axis open, and turning to the exact opposite leaves the
    // turning axis open; both need a choice of their own.
    for (const Vector3& direction : {Vector3(1, 2, -3), kUp, -kUp, -kForward}) {
        EXPECT_TRUE(IsNear(LookRotation(direction) * kForward, Normalized(direction)));
        EXPECT_TRUE(IsNear(FromToRotation(kForward, direction) * kForward, Normalized(direction)));
    }
    EXPECT_TRUE(IsNear(LookRotation(kRight) * kUp, kUp));
    EXPECT_TRUE(IsNear(LookRotation(kZero) * kForward, kForward));
}

TEST(Shapes, PlanesAreHitOnlyAhead) {
    // With the plane at height 1, a ray down from 5 travels 4. The upward ray has it behind, and
    // the sideways ray runs parallel.
    const Plane ground = Plane::Through({0, 1, 0}, kUp);
    EXPECT_EQ(ground.Raycast({{0, 5, 0}, -kUp}), 4.0f);
    EXPECT_FALSE(ground.Raycast({{0, 5, 0}, kUp}));
    EXPECT_FALSE(ground.Raycast({{0, 5, 0}, kRight}));
}

TEST(Chance, OneSeedGivesOneSeriesAndIntegerRangesLeaveOutTheTop) {
    RandomStream a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = a.Range(-1, 3);
        EXPECT_EQ(drawn, b.Range(-1, 3));
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(4, 4), 4);
    EXPECT_NE(RandomStream(7).Next(), RandomStream(8).Next());
}

}  // namespace
}  // namespace fw
