#pragma once

#include "content/kit/Models.h"
#include "content/kit/Shapes.h"

namespace fw::content::castle {

using namespace kit;

inline const Vector3 kChestSize{0.72f, 0.3f, 0.46f};

/// Key 1 or 2: centred, lying along x and facing the front.
Shape Key(int number);
/// The same as a flat figure, to show where a key belongs.
Shape KeyMark();
Shape Keyhole(float height);
/// Open, its pages facing the front; centred.
Shape KeyBook();
Shape CoinHeap(float radius, int seed);

/// A chest with its lid "Chest02_a02" and "Bone001", under which a key can lie. The lid that is seen swings
/// much further than that node turns, and the key floats up with it.
SceneNode* AddChest(SceneNode* parent, std::string name, const Vector3& position, bool isOpen);

}  // namespace fw::content::castle
