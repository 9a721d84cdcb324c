#pragma once

#include <vector>

#include "content/ponies/Breeds.h"
#include "tables/LocationDressUp.h"

namespace fw {
class SceneNode;
}

namespace fw::content::pony {

/// The pony with its default clothes, face, hair and legs on, and with empty anchors for the rest.
void BuildPony(SceneNode& root, const Breed& breed);

/// The nodes under which things worn at that place hang; none for a place that is part of the model.
std::vector<SceneNode*> AnchorsOf(const SceneNode& pony, LocationDressUp place);

}  // namespace fw::content::pony
