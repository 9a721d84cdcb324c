#pragma once

#include "engine/scene/Component.h"

namespace fw::content {

/// Slowly turns those of its node's children that have stopped walking until their faces show.
class FaceTheViewer : public Component {
private:
    void Update() override;
};

}  // namespace fw::content
