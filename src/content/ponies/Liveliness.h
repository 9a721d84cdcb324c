#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace fw::content::pony {

/// What no clip can know: fits the stride to the pace that the pony really moves at, and swings the tail out
/// when it turns.
class Liveliness : public Component {
public:
    Handle<SceneNode> Tail;

private:
    void Update() override;
    void MatchStride(float speed);
    void SwingTail(float turnRate);

    std::optional<Vector3> mLastPosition;
    float mLastHeading = 0;
    float mSpeed = 0;
    float mSwing = 0;
    float mSwingRate = 0;
};

}  // namespace fw::content::pony
