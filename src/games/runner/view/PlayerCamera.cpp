#include "games/runner/view/PlayerCamera.h"

#include "engine/scene/SceneNode.h"
#include "games/runner/actors/PlayerEnemyController.h"

namespace fw {

void PlayerCamera::Awake() {
    Static = this;
    mSmoothed = Node()->Position();
}

void PlayerCamera::PhysicsUpdate() {
    const bool flies = currentCam == Cam::flyModeCam;
    if (!targetTrans || !(flies || currentCam == Cam::NormalCam)) return;
    const Vector3 goal =
        targetTrans->Position() +
        Vector3(0, offset.y, flies ? -flyModeOffset.z : PlayerEnemyController::Static->CamZPosition);
    mSmoothed = glm::mix(mSmoothed, goal,
                         Vector3(camChangeSpeedX, flies ? flyCamChangeY : camChangeSpeedY, camChangeSpeedZ));
    Node()->SetPosition(flies ? Vector3(mSmoothed.x, mSmoothed.y + flyModeOffset.y, goal.z) : mSmoothed);
}

}  // namespace fw
