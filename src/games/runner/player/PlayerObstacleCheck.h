#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Tells whether the first thing to one side of its node is an obstacle.
class PlayerObstacleCheck : public Component {
public:
    /// Where the ray to the right starts.
    Vector3 charPositionOffset;

    bool CheckLeftSide() const { return IsBlocked(kZero, -kRight); }
    bool CheckRightSide() const { return IsBlocked(charPositionOffset, kRight); }

private:
    bool IsBlocked(const Vector3& offset, const Vector3& direction) const;
};

}  // namespace fw
