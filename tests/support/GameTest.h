#pragma once

#include "content/Content.h"
#include "core/pages/PBase.h"
#include "core/progress/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TouchDispatcher.h"
#include "tests/support/EngineTest.h"

namespace fw {

/// The engine with the game's content. A test fails when a hook or a callback has thrown.
class GameTest : public EngineTest {
protected:
    GameTest() { content::RegisterAll(); }
    ~GameTest() override { EXPECT_FALSE(mLog.Contains(kUnhandledError)); }

    static GameManager& Game() { return GameManager::Instance(); }

    /// From the logo to the hub, ready to be touched. Write saved values before this.
    void Boot() {
        Scenes::Load("Boot");
        AwaitScene(kHubSceneName);
    }

    /// Through the loading scene, after Boot.
    void GoTo(const std::string& scene) {
        LoadingScene::GotoScene(scene);
        AwaitScene(scene);
    }

    /// Until that scene is loaded, no switch runs and its touch mask is down.
    void AwaitScene(std::string_view scene) {
        ASSERT_TRUE(RunUntil([&] {
            return Scenes::Current() == scene && !PBase::IsLoading && Game().Pbase &&
                   Game().Pbase->IsSceneTouchEnabled();
        })) << "Never arrived in "
            << scene;
    }

    /// The pixel at the centre of the node's collider, or else at its position.
    static Vector2 PixelOf(const SceneNode* node) {
        const auto* collider = node->Get<Collider>();
        const Camera* camera = TouchDispatcher::CameraOf(*node);
        if (!camera) camera = Camera::Main();
        return camera->WorldToScreen(collider ? collider->WorldBounds().Center() : node->Position());
    }

    /// Taps the first active node of that name or path.
    void TapNode(std::string_view path) {
        const SceneNode* node = SceneNode::Find(path);
        ASSERT_TRUE(node && node->IsActive()) << "No active node " << path;
        Tap(PixelOf(node));
    }
};

}  // namespace fw
