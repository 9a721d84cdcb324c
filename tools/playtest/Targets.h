#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vectors.h"

namespace fw {
class SceneNode;
}

namespace fw::playtest {

/// "A/B#2": each name at any depth below the one before, among active nodes in tree order. Or null.
SceneNode* FindNode(std::string_view path);
/// Throws Failure.
SceneNode& RequireNode(std::string_view path);

/// The centre of the node's collider, else its position, in screen pixels. Nothing when no camera faces it.
std::optional<Vector2> OnScreen(const SceneNode& node);

/// "@X,Y" as fractions of the screen; nothing for any other text.
std::optional<Vector2> ParseFractions(std::string_view target);
/// A node path or "@X,Y" in screen pixels. Throws Failure.
Vector2 Locate(std::string_view target);

float PixelsPerUnit();

/// Prints the active nodes from `top` down; the whole scene for null.
void PrintTree(const SceneNode* top);

}  // namespace fw::playtest
