#pragma once

#include <string>

namespace fw {
class SceneNode;
}

namespace fw::content {

/// A node "Renderer" that draws the design of that name. It is one mesh even where parts of it move, so that
/// the whole building fades and lights up with one material.
SceneNode* AddBuildingModel(SceneNode& parent, const std::string& name);

}  // namespace fw::content
