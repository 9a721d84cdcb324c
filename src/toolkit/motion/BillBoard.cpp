/*
 * Copies the main camera's viewing direction to the node each frame, given a camera.
 */
#include "toolkit/motion/BillBoard.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"

namespace fw {

void BillBoard::OnUpdate() {
    if (const Camera* camera = Camera::Main()) Node()->SetRotation(LookRotation(camera->Node()->Forward()));
}

}  // namespace fw
