#include "content/world/Wildflowers.h"

#include "content/kit/Models.h"
#include "content/kit/Scenery.h"
#include "content/kit/Wind.h"
#include "content/world/Valley.h"
#include "world/building/BuildingMap.h"

namespace fw::content::valley {
namespace {

using namespace kit;

constexpr int kClumps = 64;
constexpr int kPlantsInClump = 4;
constexpr float kClumpRadius = 1.5f;
constexpr float kLaneClearance = 1.7f;

/// Switches each child of its node off while something stands on its cell.
class Undergrowth : public Component {
public:
    Handle<BuildingMap> Map;

private:
    void Update() override {
        for (SceneNode* plant : Node()->Children()) {
            const BuildingPos cell = Map->CalcMapPosByLocalPos(plant->LocalPosition());
            const bool isFree = Map->GetGridObstacleNum(cell.X, cell.Z) <= 0;
            if (plant->IsActiveSelf() != isFree) plant->SetActive(isFree);
        }
    }
};

}  // namespace

void AddWildflowers(SceneNode* parent, BuildingMap* map) {
    const Ref<Mesh> flowers[] = {Daisy().ToMesh(), Tulip().ToMesh(), Daisy(kButter).ToMesh(),
                                 Daisy(kRose).ToMesh(), Tulip(kViolet).ToMesh()};
    const Ref<Mesh> tuft = GrassTuft(Mix(kGrass, kLeaf, 0.5f)).ToMesh();
    const Path lane = Lane();
    const auto isOnLane = [&](const Vector3& at) {
        return std::ranges::any_of(
            lane, [&](const Vector3& point) { return glm::distance(point, at) < kLaneClearance; });
    };

    SceneNode* root = AddNode(parent, "Wildflowers");
    root->Add<Undergrowth>()->Map = map;
    RandomStream chance(7);
    // One clump somewhere in each square of a chequerboard covers the lawn evenly without rows.
    const int across = static_cast<int>(std::sqrt(kClumps));
    constexpr float kReach = kHalfTown - kClumpRadius - 0.1f;
    for (int clump = 0; clump < kClumps; ++clump) {
        const Vector2 share =
            (Vector2(clump % across, clump / across) + Vector2{chance.Value(), chance.Value()}) /
            static_cast<float>(across);
        const Ref<Mesh>& flower = flowers[chance.Range(0, static_cast<int>(std::size(flowers)))];
        for (int i = 0; i < kPlantsInClump; ++i) {
            const Vector2 spot = (share * 2.0f - 1.0f) * kReach + chance.InsideUnitCircle() * kClumpRadius;
            const Vector3 at(spot.x, 0, spot.y);
            if (isOnLane(at)) continue;
            SceneNode* plant = AddMesh(root, "Plant", i == 0 ? tuft : flower, SharedLook(kBreeze));
            const float turn = chance.Range(-30.0f, 30.0f);
            Place(plant, at, turn, chance.Range(1.4f, 2.0f));
        }
    }
}

}  // namespace fw::content::valley
