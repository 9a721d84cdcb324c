/*
 * Plays the track with a simple pilot and checks that it can be survived, that the road keeps up
 * and that nodes do not pile up. Pilot alternates between Steer and a few frames of play until the
 * time is up or the pony falls. Steer asks LookDown for the danger in each lane, then changes
 * lane, jumps or does nothing. The half-hour test switches obstacles off instead, so it needs no
 * pilot.
 */
#include <numeric>
#include <set>

#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "games/runner/player/TriggerType.h"
#include "games/runner/track/TrackPieces.h"
#include "tests/games/runner/RunnerTest.h"

namespace fw {
namespace {

/// Plays as a careful child would: it looks a little way ahead, and does nothing but swipe.
class Track : public RunnerTest {
protected:
    /// False as soon as the pony falls.
    bool Pilot(float seconds) {
        const double end = Time::Real() + seconds;
        while (Time::Real() < end && !Runner().HasFallen()) {
            Steer();
            Step(3);
        }
        return !Runner().HasFallen();
    }

private:
    static constexpr float kLookAhead = 36;
    static constexpr float kJumpAt = 10;
    /// What is lower than this looks as if it can be jumped.
    static constexpr float kLowTop = 2.4f;

    // The order matters: std::max in LookDown and the comparison in Steer rely on None being least
    // and Tall greatest.
    enum class Danger { None, Low, Tall };
    struct Outlook {
        Danger Worst = Danger::None;
        float Nearest = kInfinity;
    };

    // Worst and Nearest may come from different obstacles: a low one 8 ahead and a tall one 30
    // ahead give Tall and 8.
    static Outlook LookDown(int lane) {
        Outlook outlook;
        const float x = Runner().LanesPositions[lane];
        for (const Collider* collider : Collider::AllRunning()) {
            if (!Is(*collider->Node(), TriggerType::Obstacle)) continue;
            const Bounds& box = collider->WorldBounds();
            const float ahead = box.Min.z - Place().z;
            // Skips boxes that miss this lane's line, that ended more than 1 behind the pony or
            // that begin more than 36 ahead. A box the pony is already alongside has a negative
            // distance and still counts.
            if (x < box.Min.x || x > box.Max.x || box.Max.z < Place().z - 1 || ahead > kLookAhead) continue;
            outlook.Worst = std::max(outlook.Worst, box.Max.y < kLowTop ? Danger::Low : Danger::Tall);
            outlook.Nearest = std::min(outlook.Nearest, ahead);
        }
        return outlook;
    }

    void Steer() {
        const std::array lanes{LookDown(0), LookDown(1), LookDown(2)};
        const int lane = static_cast<int>(Runner().currentLane);
        // The middle wins a tie when the pony has to move.
        int best = lane;
        for (const int other : {1, 0, 2}) {
            if (lanes[other].Worst < lanes[best].Worst) best = other;
        }
        // The pony keeps its lane while an obstacle in one of the three is within 3, as it could
        // move into its side. A clear lane counts as infinitely far.
        const bool hasRoom = std::ranges::all_of(lanes, [](const Outlook& each) { return each.Nearest > 3; });
        // One lane towards the best: from 0 to 2 this gives 0 + 1 - 0 = 1. A lane that is merely
        // crossed must be clear for more than 12.
        const int next = lane + (best > lane) - (best < lane);
        if (next != lane && hasRoom && (next == best || lanes[next].Nearest > 12))
            return Swipe(next > lane ? kSwipeRight : kSwipeLeft);
        if (lanes[lane].Worst == Danger::Low && lanes[lane].Nearest < kJumpAt && Clip() == "0003_Run")
            Swipe(kSwipeUp);
    }
};

TEST_F(Track, EveryGroupCanBePassedFromEveryLane) {
    StartEmptyRun();
    const std::vector<std::string> groups = Resources::List("Groups");
    // Without a lower bound, an empty list would let the test pass having tried nothing.
    ASSERT_GE(groups.size(), 12u);
    for (const std::string& path : groups) {
        for (const Lane lane : {Lane::one, Lane::two, Lane::three}) {
            Runner().currentLane = lane;
            const float z = Place().z + ObstacleGenerator::Static->FirstDistance;
            const Handle<SceneNode> group = Spawn(*Resources::Load<NodeTemplate>(path), z * kForward);
            while (Place().z < z + 30)
                ASSERT_TRUE(Pilot(0.5f)) << path << " from lane " << static_cast<int>(lane);
            if (group) group->Destroy();
        }
    }
}

class Seeded : public Track, public testing::WithParamInterface<int> {};

TEST_P(Seeded, APilotThatOnlySwipesLastsThreeMinutes) {
    StartRun();
    Random::Seed(GetParam());
    EXPECT_TRUE(Pilot(180)) << "Fell after " << Time::SinceSceneLoad() << " s";
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Track, Seeded, testing::Range(1, 5));

TEST_F(Track, HalfAnHourNeitherOutrunsTheRoadNorPilesUpNodes) {
    constexpr float kInSight = 90;
    constexpr int kSamplesPerMinute = 60;
    StartRun();
    std::vector<int> nodes;
    std::set<Worlds> worlds;
    for (int second = 0; second < 30 * kSamplesPerMinute; ++second) {
        // Obstacles stay, to be counted, but cannot end the run.
        for (Collider* collider : std::vector(Collider::AllRunning())) {
            // The loop walks a copy, so the list itself may change while colliders are switched
            // off.
            if (Is(*collider->Node(), TriggerType::Obstacle)) collider->SetEnabled(false);
        }
        Run(1);
        ASSERT_FALSE(Runner().HasFallen()) << second;
        ASSERT_GT(Place().y, 0) << second;
        const auto segments = SceneNode::FindAllOfType<groundDestroyer>();
        ASSERT_TRUE(std::ranges::any_of(
            segments,
            [](const groundDestroyer* each) {
                const SceneNode* scenery = each->Node()->FindDescendant("Scenery");
                return scenery &&
                       scenery->Position().z + GameController::kSegmentInterval / 2 > Place().z + kInSight;
            }))
            << "The road ends in sight after " << second << " s";
        nodes.push_back(SceneNode::Count());
        worlds.insert(GameController::Static->currentWorld);
    }
    const auto meanFrom = [&](int minute) {
        // Five minutes of samples: from minute 1 these are 60 to 359, from minute 25 they are 1500
        // to 1799, the last of the 1800, so no later start fits.
        constexpr int kSamples = 5 * kSamplesPerMinute;
        const auto first = nodes.begin() + minute * kSamplesPerMinute;
        return std::accumulate(first, first + kSamples, 0.0) / kSamples;
    };
    RecordProperty("nodes_early", static_cast<int>(meanFrom(1)));
    RecordProperty("nodes_late", static_cast<int>(meanFrom(25)));
    EXPECT_LT(meanFrom(25), 1.08 * meanFrom(1));
    EXPECT_EQ(worlds.size(), 6u);
}

}  // namespace
}  // namespace fw
