/*
 * Sets surfaces, obstacles and agents into a scene and follows the agents frame by frame. A walk
 * begins with a destination and is over once the agent no longer has a path; checks made on the
 * way watch the distance to obstacles and to other agents. Positions beside an obstacle get a
 * wider tolerance than goals, since the walkable ground ends a little short of it. The tests with
 * random goals use seeded streams, so their draws repeat from run to run.
 */
#include "engine/navigation/Navigation.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

class NavigationTest : public EngineTest {
protected:
    template <class T>
    static T* Place(const Vector3& position, const Vector3& scale = kOne) {
        SceneNode* node = SceneNode::Create();
        // The transform is set before the component is added, so the component starts out at its
        // final place.
        node->SetLocalTransform(position, kNoRotation, scale);
        return node->Add<T>();
    }

    static NavSurface* AddSurface(float side, float height = 0) {
        auto* surface = Place<NavSurface>(kUp * height);
        surface->SetRectangle(Vector2(side));
        return surface;
    }

    static Vector3 PositionOf(const Component* component) { return component->Node()->Position(); }

    /// Returns the length of the walk.
    float WalkTo(
        NavAgent* agent, const Vector3& goal, const std::function<void()>& eachFrame = [] {}) {
        EXPECT_TRUE(agent->SetDestination(goal));
        float length = 0;
        Vector3 last = PositionOf(agent);
        const auto arrived = [&] {
            // The exchange hands back the old position while storing the new one, so each call
            // adds one step to the length. As the condition also calls eachFrame, the hook sees
            // the frame in which the path ends too.
            length += glm::distance(std::exchange(last, PositionOf(agent)), PositionOf(agent));
            eachFrame();
            return !agent->HasPath();
        };
        EXPECT_TRUE(RunUntil(arrived, 120));
        return length;
    }
};

TEST_F(NavigationTest, AnAgentGoesRoundAnObstacleAndStraightOnceItIsGone) {
    AddSurface(20);
    auto* wall = Place<NavObstacle>(kZero, {1, 1, 6});
    wall->Node()->SetEuler({0, 90, 0});
    auto* agent = Place<NavAgent>({0, 0, -5});
    // The turned wall covers 6 along x and 1 along z; this box is 0.1 larger on each side. The
    // straight line would be 10 long, so a limit of 13 allows the way round one end but no wide
    // detour.
    const Bounds inside = Bounds::Around(kZero, {6.2f, 1, 1.2f});
    EXPECT_LT(WalkTo(agent, {0, 0, 5}, [&] { ASSERT_FALSE(inside.Contains(PositionOf(agent))); }), 13);
    EXPECT_TRUE(IsNear(PositionOf(agent), {0, 0, 5}, 0.02f));
    EXPECT_EQ(agent->RemainingDistance(), 0);

    wall->SetEnabled(false);
    EXPECT_NEAR(WalkTo(agent, {0, 0, -5}), 10, 0.05f);
    EXPECT_TRUE(IsNear(agent->Node()->Forward(), -kForward, 0.01f));
}

TEST_F(NavigationTest, AnAgentKeepsToItsSpeedAndStopsWhenAndWhereItIsTold) {
    AddSurface(20);
    auto* agent = Place<NavAgent>(kZero);
    agent->Speed = 2;
    agent->Acceleration = 2;
    agent->StoppingDistance = 1;
    agent->SetDestination({8, 0, 0});
    EXPECT_NEAR(agent->RemainingDistance(), 8, 1e-3f);
    Run(2);
    // Reaching speed 2 at acceleration 2 takes one second and covers 1; the next second covers 2,
    // which makes 3.
    EXPECT_NEAR(PositionOf(agent).x, 3, 0.05f);
    EXPECT_TRUE(IsNear(agent->Velocity(), {2, 0, 0}));

    agent->Stop();
    Run(5);
    // The remaining 5 is 8 - 3, so Stop halts the agent without a braking distance and keeps the
    // path for Resume. The walk then ends at 7, one StoppingDistance before the goal.
    EXPECT_NEAR(agent->RemainingDistance(), 5, 0.05f);
    agent->Resume();
    Run(5);
    EXPECT_NEAR(PositionOf(agent).x, 7, 0.02f);
}

TEST_F(NavigationTest, WhatCannotBeReachedGivesNoPathAndBlocksRays) {
    AddSurface(20);
    Place<NavObstacle>({3, 0, 0}, {1, 1, 30});
    auto* agent = Place<NavAgent>(kZero);
    for (const Vector3& goal : {Vector3(6, 0, 0), Vector3(-100, 0, 0),
                                Vector3(std::numeric_limits<float>::lowest()), Vector3(std::nanf(""))}) {
        // The surface ends at -10, yet a goal one unit beyond is accepted. It gives the agent a
        // path each time round, so that the refused goal can be seen to clear it.
        EXPECT_TRUE(agent->SetDestination({-11, 0, 0}));
        EXPECT_FALSE(agent->SetDestination(goal));
        EXPECT_FALSE(agent->HasPath());
    }

    EXPECT_FALSE(Navigation::Raycast(kZero, {-8, 0, 8}).Blocked);
    EXPECT_FALSE(Navigation::Raycast(kZero, kZero).Blocked);
    EXPECT_TRUE(Navigation::Raycast(kZero, {-11, 0, 0}).Blocked);
    EXPECT_TRUE(Navigation::Raycast({3, 0, 0}, {3, 0, 1}).Blocked);
    // The wall's faces are at 2.5 and 3.5, and walkable ground ends about a quarter of a unit
    // before them, hence 2.25 here and 3.75 below. From x = 3 that is 0.75 away, too far for a
    // reach of 0.5.
    EXPECT_TRUE(IsNear(Navigation::Raycast(kZero, {6, 0, 0}).Position, {2.25f, 0, 0}, 0.13f));
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({3.2f, 0, 1}, 2).value(), {3.75f, 0, 1}, 0.13f));
    EXPECT_FALSE(Navigation::NearestPoint({3, 0, 1}, 0.5f));
}

TEST_F(NavigationTest, RaysToTheRoundPointsOfAnOpenLawnAreNeverBlocked) {
    AddSurface(16);
    // Halving gives goals on each half unit out to 7, one unit inside the edge. Lines between such
    // round points are the ones likely to run exactly along cell borders or through corners.
    for (int x = -14; x <= 14; ++x) {
        for (int z = -14; z <= 14; ++z)
            EXPECT_FALSE(Navigation::Raycast(kZero, Vector3(x, 0, z) / 2.0f).Blocked) << x << ' ' << z;
    }
}

TEST_F(NavigationTest, AnAgentTakesTheNearestLevelAndGetsOutFromUnderAnObstacle) {
    AddSurface(20);
    AddSurface(20, 3);
    auto* agent = Place<NavAgent>({1, 0.4f, 0});
    agent->BaseOffset = 0.1f;
    agent->SetDestination({-8, 0, 0});
    Step();
    Place<NavObstacle>(kZero, {10, 1, 12});
    Step();
    // The obstacle reaches from -5 to 5 along x and -6 to 6 along z. The agent has barely left x =
    // 1, so the nearest way out is on the right, away from its goal, and a single step must put it
    // there.
    EXPECT_TRUE(IsNear(PositionOf(agent), {5.25f, 0.1f, 0}, 0.13f));
    EXPECT_TRUE(RunUntil([&] { return !agent->HasPath(); }));
    EXPECT_TRUE(IsNear(PositionOf(agent), {-8, 0.1f, 0}, 0.02f));

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination(kZero));
    // The node moves while the agent is disabled, and enabling picks the level afresh: 2.8 is
    // nearer to 3 than to 0, which gives 3.1 with the offset.
    agent->Node()->SetPosition({-8, 2.8f, 0});
    agent->SetEnabled(true);
    WalkTo(agent, kZero);
    EXPECT_TRUE(IsNear(PositionOf(agent), {0, 3.1f, 0}, 0.02f));
    agent->Warp({7, 0.2f, 7});
    EXPECT_TRUE(IsNear(PositionOf(agent), {7, 0.1f, 7}));
}

TEST_F(NavigationTest, HeadOnTheAgentWithPrecedenceHoldsItsLine) {
    AddSurface(20);
    auto* first = Place<NavAgent>({-5, 0, 0});
    auto* second = Place<NavAgent>({5, 0, 0});
    // The lower number takes precedence, so the second agent has to do the dodging and gets an
    // extra second below to arrive.
    first->AvoidancePriority = 10;
    second->SetDestination({-5, 0, 0});
    WalkTo(first, {5, 0, 0}, [&] {
        ASSERT_NEAR(PositionOf(first).z, 0, 0.1f);
        ASSERT_GT(glm::distance(PositionOf(first), PositionOf(second)), 0.98f);
    });
    Run(1);
    EXPECT_TRUE(IsNear(PositionOf(second), {-5, 0, 0}, 0.02f));
}

TEST_F(NavigationTest, EightAgentsRoamForTenMinutesAndCarveWhileTheyRest) {
    constexpr float kRadius = 0.15f;
    NavSurface* lawn = AddSurface(6);
    lawn->AgentRadius = 0.2f;
    lawn->CellSize = 0.1f;
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        NavAgent* agent = agents.emplace_back(Place<NavAgent>({i * 0.6f - 2, 0, 0}));
        agent->Radius = kRadius;
        agent->Speed = i % 2 ? 1 : 0.5f;
        agent->Acceleration = 100;
        // Agent and obstacle share a node, so a resting agent blocks the others, while its own
        // obstacle must not hinder it when it sets off.
        agent->Node()->Add<NavObstacle>()->SetCylinder(kRadius);
    }

    RandomStream chance(7);
    std::map<NavAgent*, Vector3> goals;
    int walks = 0;
    int arrivals = 0;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        // Each agent cycles through three states. While walking, its goal is noted; when the path
        // ends, the arrival is judged and the agent is disabled; at rest, it has a chance of one
        // in a hundred per frame to set off again. Only accepted destinations count as walks.
        for (NavAgent* agent : agents) {
            if (agent->HasPath()) {
                goals[agent] = agent->Destination();
            } else if (agent->IsEnabled()) {
                arrivals += glm::distance(PositionOf(agent), goals[agent]) < 0.2f;
                agent->SetEnabled(false);
            } else if (chance.Range(0.0f, 1.0f) < 0.01f) {
                agent->SetEnabled(true);
                walks += agent->SetDestination({chance.Range(-3.0f, 3.0f), 0, chance.Range(-3.0f, 3.0f)});
            }
        }
        Step();
        for (const NavAgent* agent : agents) {
            ASSERT_TRUE(Bounds::Around(kZero, {6, 0.01f, 6}).Contains(PositionOf(agent)));
            // Agents that just touch are 0.3 apart, so the limit of 0.225 lets them overlap by a
            // quarter of that.
            for (const NavAgent* other : agents)
                ASSERT_TRUE(other == agent ||
                            glm::distance(PositionOf(agent), PositionOf(other)) > 1.5f * kRadius)
                    << frame;
        }
    }
    EXPECT_GT(walks, 500);
    EXPECT_GT(arrivals, walks * 0.97f);
}

TEST_F(NavigationTest, AnAgentFindsItsWayThroughTheOneCellStreetsOfAFullTown) {
    AddSurface(48);
    // Unit houses stand two units apart, which leaves streets one unit wide between them. The goal
    // is 46 away along both axes, so following the streets squarely takes 92 and the walk must cut
    // some corners.
    for (int x = -23; x < 23; x += 2) {
        for (int z = -23; z < 23; z += 2) Place<NavObstacle>({x + 0.5f, 0, z + 0.5f});
    }
    auto* agent = Place<NavAgent>({-23.5f, 0, -23.5f});
    EXPECT_LT(WalkTo(agent, {22.5f, 0, 22.5f}), 92);
    EXPECT_TRUE(IsNear(PositionOf(agent), {22.5f, 0, 22.5f}, 0.02f));
}

TEST_F(NavigationTest, NoWalkAmongScatteredHousesStopsShort) {
    AddSurface(48);
    RandomStream chance(1);
    const auto anyCell = [&] {
        // The integer range leaves out its top, so centres run from -23.5 to 23.5 and stay on the
        // surface.
        return Vector3{chance.Range(-24, 24) + 0.5f, 0, chance.Range(-24, 24) + 0.5f};
    };
    for (int house = 0; house < 500; ++house) Place<NavObstacle>(anyCell());
    auto* agent = Place<NavAgent>({0.5f, 0, 0.5f});
    int walks = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (!agent->SetDestination(anyCell())) continue;
        ++walks;
        // Read before the run and used in place of the drawn cell, because the goal the agent took
        // on need not be the same point.
        const Vector3 end = agent->Destination();
        ASSERT_TRUE(RunUntil([&] { return !agent->HasPath(); }));
        ASSERT_TRUE(IsNear(PositionOf(agent), end, 0.02f));
    }
    EXPECT_GT(walks, 270);
}

}  // namespace
}  // namespace fw
