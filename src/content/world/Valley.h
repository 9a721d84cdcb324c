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
inline constexpr float kFlightHeight = 4;

inline const Vector3 kSpawn{-2.5f, 0, 12.5f};
inline const Vector3 kCastle{-2.5f, 0, 22.5f};
/// On the ground before the castle's door.
inline const Vector3 kGate{-2.5f, 0, 18.5f};
inline const Vector3 kPond{-13, 0, 13};

/// The ground's height; 0 in the town.
float HeightAt(float x, float z);
/// The way from the gate to the south.
kit::Path Lane();

/// Sky, land, woods and the far view.
void AddValley(SceneNode* parent);

}  // namespace fw::content::valley
