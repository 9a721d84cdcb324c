/*
 * Spaces the children evenly by angle: with the defaults, the third stands at 20 degrees and is
 * turned by -20.
 */
#include "ponies/carousel/ObjectCircle.h"

#include "engine/scene/SceneNode.h"

namespace fw {

void ObjectCircle::LayOut() {
    float turn = 0;
    for (SceneNode* slot : Node()->Children()) {
        const float angle = Radians(StartAngle + turn);
        slot->SetLocalPosition({std::cos(angle) * Radius, slot->LocalPosition().y, std::sin(angle) * Radius});
        slot->SetLocalEuler({0, -turn, 0});
        turn += AngleInterval;
    }
}

}  // namespace fw
