#pragma once

#include "content/kit/shape/Outlines.h"

namespace fw {
class SceneNode;
}

/// The lie of the castle world. Every camera looks north, along +z.
namespace fw::content::valley {

/// From the origin to the edges of the level square that can be built on.
inline constexpr int kHalfTown = 24;
/// Above most roofs.
inline constexpr float kFlightHeight = 6;

inline const Vector3 kSpawn{-2.5f, 0, 12.5f};
/// Outside the town and to one side, where the info box does not hide its spires.
inline const Vector3 kCastle{10.5f, 0, 28};
/// On the ground before the castle's door.
inline const Vector3 kGate{10.5f, 0, 24.2f};
inline const Vector3 kPond{-12, 0, 12};

/// The ground's height; 0 in the town.
float HeightAt(float x, float z);
/// The way from the gate to the south.
kit::Path Lane();

/// Sky, land, woods and the far view.
void AddValley(SceneNode* parent);

}  // namespace fw::content::valley
