/*
 * Registers one builder per world and variant under a resource path, and places the result in a
 * scene. A builder fills a Stretch with one of the world functions and turns it into three meshes
 * that are kept together as one asset. AddStretch loads by the same path, so RegisterWorlds has to
 * run first.
 */
#include "content/runner/worlds/Worlds.h"

#include <fmt/core.h>

#include "content/kit/Models.h"
#include "content/kit/Wind.h"
#include "content/runner/worlds/Stretch.h"
#include "engine/scene/SceneNode.h"

namespace fw::content::runner {
namespace {

// Indexed by world number, so the order here decides which number means which world. A list
// shorter than kWorldCount would still compile and leave a null function to be called.
constexpr std::array<void (*)(Stretch&), kWorldCount> kWorlds{CountryLane, PrettyTown, CastleWalls,
                                                              CandyLand,   SnowyWoods, Seaside};

struct StretchMeshes : Asset {
    explicit StretchMeshes(const Stretch& stretch)
        : Solid(stretch.Solid().ToMesh()),
          Shadows(stretch.Shadows().ToMesh()),
          Water(stretch.Water().ToMesh()) {}

    Ref<Mesh> Solid;
    Ref<Mesh> Shadows;
    Ref<Mesh> Water;
};

// The arguments count from 0 and the path from 1: world 0 with variant 2 gives
// "Runner/Stretches/World1_3".
std::string PathOf(int world, int variant) {
    return fmt::format("Runner/Stretches/World{}_{}", world + 1, variant + 1);
}

}  // namespace

void RegisterWorlds() {
    for (int world = 0; world < kWorldCount; ++world) {
        for (int variant = 0; variant < kStretchesPerWorld; ++variant) {
            // Both numbers are captured by copy, as a builder may run after the loop has ended.
            Resources::Register(PathOf(world, variant), [=] {
                Stretch stretch(variant);
                kWorlds[world](stretch);
                return MakeRef<StretchMeshes>(stretch);
            });
        }
    }
}

std::vector<std::string> StretchAssets() {
    return Resources::List("Runner/Stretches");
}

SceneNode* AddStretch(SceneNode* parent, int world, int variant) {
    const auto meshes = Resources::Load<StretchMeshes>(PathOf(world, variant));
    SceneNode* node = kit::AddMesh(parent, "Scenery", meshes->Solid, kit::SharedLook(kit::kBreeze));
    kit::AddMesh(node, "Shadows", meshes->Shadows, kit::SharedLook("BlobShadow"));
    // A stretch without water has an empty mesh here and gets no node for it.
    if (meshes->Water->Data().TriangleCount() > 0)
        kit::AddMesh(node, "Water", meshes->Water, kit::SharedLook("Water"));
    return node;
}

}  // namespace fw::content::runner
