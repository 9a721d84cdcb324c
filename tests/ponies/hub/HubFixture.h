/*
 * Shared base of the hub tests: it boots into the hub and gives short ways to its ponies, ring,
 * camera and stages. The accessors dereference what they find, so EnterHub or another arrival in
 * the hub comes first.
 */
#pragma once

#include "ponies/hub/MainSceneSelect.h"
#include "ponies/hub/SelectPlayerAI.h"
#include "ponies/ring/GameEnterBox.h"
#include "tests/support/GameTest.h"

namespace fw {

class HubFixture : public GameTest {
protected:
    /// Until the camera has come to rest and the lawn takes touches.
    void EnterHub() {
        Boot();
        Run(0.8f);
    }

    static MainSceneSelect& Hub() { return *SceneNode::FindAllOfType<MainSceneSelect>().at(0); }
    static GameEnterBox& Ring() { return *Hub().PData.GameBox; }
    static SelectPlayerAI& Pony(int key) {
        return *SceneNode::Find("Players/" + std::to_string(key))->Get<SelectPlayerAI>();
    }
    static Vector3 CameraPlace() { return Camera::Main()->Node()->Position(); }
    static Vector2 PixelAt(const Vector3& point) { return Camera::Main()->WorldToScreen(point); }

    // Lets time run until the stage is reached and returns false if the seconds run out first.
    [[nodiscard]] bool Reaches(StagePerformer& stages, std::string_view name, float seconds = 10) {
        return RunUntil([&] { return stages.GetCurStage() == name; }, seconds);
    }
};

}  // namespace fw
