#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace fw::content {

/// On a hat. If it is wide enough to reach over the wearer's ears, they are held down under its brim.
class EarRoom : public Component {
    void Start() override;
    void LateUpdate() override;

    std::array<Handle<SceneNode>, 2> mEars;
};

}  // namespace fw::content
