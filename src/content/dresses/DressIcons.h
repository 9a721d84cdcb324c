#pragma once

#include "content/ponies/Breeds.h"

namespace fw {
class SceneNode;
}

namespace fw::content {

/// Adds the icon of every dress that changes a pony's look to the default atlas.
void RegisterDressIcons();

/// A pony's head and mane alone, with its own face and hair, for a picture.
void AddBust(SceneNode& parent, const pony::Breed& breed);

}  // namespace fw::content
