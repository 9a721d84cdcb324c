#include "content/hub/Lawn.h"
#include "content/kit/Architecture.h"
#include "content/kit/Models.h"
#include "content/kit/Scenery.h"
#include "content/kit/Wind.h"

namespace fw::content {

using namespace kit;

void AddGarden(SceneNode* parent) {
    const Relief brow = [](float, float z) { return -0.12f * std::pow(std::max(z - 4, 0.0f), 2.0f); };
    AddShape(parent, "Hilltop", Surface(44, 18, [&](float u, float v) {
                                    const float x = Mix(-13.0f, 12.0f, u), z = Mix(-2.5f, 7.0f, v);
                                    return Vector3(x, brow(x, z), z);
                                }).Paint([](const Vector3& p) { return MeadowColor(p, 2); }));
    Planting planting(brow, 4);
    planting.Add(BlossomTree(kBlush, 0, kMedium), {-4.4f, 4.2f}, 0.9f);
    planting.Add(FruitTree(kCherry, 1, kMedium), {4.4f, 4}, 0.85f);
    planting.Scatter({FloweringBush(), Bush(), FloweringBush(kButter, 1)}, 10, Between({-9, 3.8f}, {8, 4.6f}),
                     0.55f);
    planting.Scatter({FlowerPatch(0.45f, 4), FlowerPatch(0.5f, 5, 1)}, 14, Between({-6, -1.2f}, {5, -0.9f}),
                     0.6f);
    planting.Build(parent);
}

}  // namespace fw::content
