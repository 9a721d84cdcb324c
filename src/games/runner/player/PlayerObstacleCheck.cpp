/*
 * Casts a single ray up to 8 units sideways, so an obstacle hidden behind some other collider does
 * not count as blocking.
 */
#include "games/runner/player/PlayerObstacleCheck.h"

#include "engine/physics/Physics.h"
#include "games/runner/player/TriggerType.h"

namespace fw {

bool PlayerObstacleCheck::IsBlocked(const Vector3& offset, const Vector3& direction) const {
    constexpr float kReach = 8;
    const auto hit = Physics::Raycast({Node()->Position() + offset, direction}, {.MaxDistance = kReach});
    return hit && Is(*hit->Node, TriggerType::Obstacle);
}

}  // namespace fw
