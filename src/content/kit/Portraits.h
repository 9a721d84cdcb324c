#pragma once

#include <functional>
#include <optional>

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"

namespace fw {
class SceneNode;
}

namespace fw::kit {

struct PortraitView {
    /// Degrees that the camera has gone round from the -z side towards +x, and up from level.
    float Yaw = 30;
    float Pitch = 22;
    /// The share of the picture that stays clear on each side.
    float Margin = 0.04f;
    /// A box of the world to frame. Without one, what is seen of the subject fills the picture.
    std::optional<Bounds> Focus;
    /// An edge around the silhouette, as a share of the picture's height; it needs that much margin.
    float EdgeWidth = 0;
    Color EdgeColor;
};

/// Builds what is to be pictured below the node it is given.
using SubjectRecipe = std::function<void(SceneNode& parent)>;

/// Draws the subtree alone, now, in the house light on a clear background. It must be active and must not
/// hang under a UI root.
Image Portrait(SceneNode& subject, int width, int height, const PortraitView& view = {});
/// The same for a subject that is built for the picture and destroyed again.
Image Portrait(const SubjectRecipe& build, int width, int height, const PortraitView& view = {});

/// Around the meshes on the active nodes of a subtree, in the world.
Bounds BoundsOf(const SceneNode& root);

}  // namespace fw::kit
