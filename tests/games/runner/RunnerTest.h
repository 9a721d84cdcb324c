/*
 * Gives tests a running pony, with gestures, keys, obstacles and pickups to put in its way.
 * StartRun or StartEmptyRun has to come first, since the accessors dereference the current
 * instances; they look them up on each call and so follow a change of scene. Swipe, HitKey,
 * Collect and Crash step the game themselves, so the pony has moved on by the time they return.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/track/GameController.h"
#include "games/runner/track/ObstacleGenerator.h"
#include "ponies/running/RunPlayerAI.h"
#include "tests/support/GameTest.h"

namespace fw {

/// The real runner scene, past its tutorial.
class RunnerTest : public GameTest {
protected:
    using Lane = PlayerController::PlayerLane;

    static inline const Vector2 kSwipeLeft{-1, 0};
    static inline const Vector2 kSwipeRight{1, 0};
    static inline const Vector2 kSwipeUp{0, 1};
    static inline const Vector2 kSwipeDown{0, -1};

    static PlayerController& Runner() { return *PlayerController::Instance(); }
    static IngameUiControl& Hud() { return *IngameUiControl::Instance(); }
    static Vector3 Place() { return Runner().Node()->Position(); }
    static const std::string& Clip() { return Runner().Pony()->CurrentAnimationName(); }

    void StartRun(const std::string& scene = "PlayScene") {
        Preferences::SetInt("tutorials", 2);
        // Boot is needed once; a second run in the same test goes straight to its scene.
        if (Scenes::Current().empty()) Boot();
        GoTo(scene);
    }

    /// On a track that holds only what the test puts there.
    void StartEmptyRun(const std::string& scene = "PlayScene") {
        StartRun(scene);
        StopSpawners();
        Run(0.5f);
    }

    static void StopSpawners() {
        // Pending calls are cancelled first, so that they add no group after the clearing below.
        for (const char* spawner : {"GenerateObstacles", "GeneratePowerUps", "GenerateCoins"})
            GameController::Static->CancelCalls(spawner);
        for (SceneNode* group : SceneNode::FindAllWithTag("Destroy")) group->Destroy();
    }

    void Swipe(const Vector2& direction) {
        const Vector2 middle(640, 300);
        Drag(middle, middle + 120.0f * direction, 0.05f);
    }

    void HitKey(Key key) {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
        Step(2);
    }

    /// A tagged box at that offset from the pony.
    static Collider* Put(const std::string& tag, const Vector3& offset, const Vector3& size = Vector3(2)) {
        SceneNode* node = SceneNode::Create(tag);
        node->SetTag(tag);
        node->SetPosition(Place() + offset);
        auto* box = node->Add<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    /// Runs the pony through a trigger with that tag.
    void Collect(const std::string& tag) {
        // A handle, because the pickup may be destroyed as the pony touches it; what is left after
        // eight steps is removed here.
        const Handle<Collider> pickup = Put(tag, 2.0f * kForward);
        pickup->SetTrigger(true);
        Step(8);
        if (pickup) pickup->Node()->DestroyNow();
    }

    void Crash() {
        SceneNode* wall = Put("Obstacle", 4.0f * kForward, {2, 8, 1})->Node();
        // A failed ASSERT leaves Crash but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Runner().HasFallen(); }, 3));
        // The wall has to go, or a pony that continues could run into it again.
        wall->DestroyNow();
        Run(1.4f);
    }
};

}  // namespace fw
