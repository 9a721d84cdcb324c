#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Marks a collider on which a pony can be petted.
class TouchAnimation : public Component {
public:
    /// The clip that the pony answers with.
    std::string AniamtionName;
    /// How much stroking that takes, in UI units.
    float TouchValue = 300;
};

}  // namespace fw
