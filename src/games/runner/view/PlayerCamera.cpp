/*
 * Eases a stored position towards a goal near the target in each physics step, then writes it to
 * the node. Without a target, or in the other two modes, the camera stays put.
 */
#include "games/runner/view/PlayerCamera.h"

#include "engine/scene/SceneNode.h"
#include "games/runner/actors/PlayerEnemyController.h"

namespace fw {

void PlayerCamera::Awake() {
    Static = this;
    camPositionX = Node()->Position().x;
    camPositionY = Node()->Position().y;
    camPositionZ = Node()->Position().z;
}

void PlayerCamera::PhysicsUpdate() {
    const bool flies = currentCam == Cam::flyModeCam;
    if (!targetTrans || !(flies || currentCam == Cam::NormalCam)) return;
    const Vector3 goal =
        targetTrans->Position() +
        Vector3(0, offset.y, flies ? -flyModeOffset.z : PlayerEnemyController::Static->CamZPosition);
    // A share of 0.25 takes x from 0 towards 10 by way of 2.5 and 4.375.
    camPositionX = glm::mix(camPositionX, goal.x, camChangeSpeedX);
    camPositionY = glm::mix(camPositionY, goal.y, flies ? flyCamChangeY : camChangeSpeedY);
    camPositionZ = glm::mix(camPositionZ, goal.z, camChangeSpeedZ);
    // Flight takes z unsmoothed, and adds the extra height only here so that it doesn't build up
    // in camPositionY.
    Node()->SetPosition(flies ? Vector3(camPositionX, camPositionY + flyModeOffset.y, goal.z)
                              : Vector3(camPositionX, camPositionY, camPositionZ));
}

}  // namespace fw
