#include "content/world/Wildflowers.h"

#include "content/kit/Models.h"
#include "content/kit/Scenery.h"
#include "content/kit/Wind.h"
#include "content/world/Valley.h"
#include "engine/render/Camera.h"
#include "world/building/BuildingMap.h"

namespace fw::content::valley {
namespace {

using namespace kit;

constexpr int kClumps = 100;
constexpr int kPlantsInClump = 3;
constexpr float kClumpRadius = 1.2f;
constexpr float kLaneClearance = 1.7f;
/// Distances, as half the height of the view there.
constexpr float kDwindlesAt = 14;
constexpr float kGoneAt = 17;

/// Cheaper than the kit's daisy, as there are hundreds. It is only ever seen from the front.
Ref<Mesh> Wildflower(const Color& petals) {
    const Shape stalk = Flat({{-0.014f, 0}, {0.014f, 0}, {0, 0.27f}}) +
                        Flat({{0, 0}, {0.1f, 0.05f}, {0.14f, 0.14f}, {0.04f, 0.09f}}).MirrorX();
    const Shape head =
        Floret(0.12f, petals, petals == kButter ? kTangerine : kGold).TurnX(35).Move(0, 0.25f, -0.03f);
    return Swaying((stalk.Paint(kPine) + head).LitFrom(kUp, 0.7f), 0.04f).ToMesh();
}

/// Makes room: a plant is gone while something stands on its cell, and dwindles once it is too far away to
/// make out, which leaves the triangles to the town.
class Undergrowth : public Component {
public:
    Handle<BuildingMap> Map;

    void Tend(SceneNode* plant) { mPlants.push_back({plant, plant->LocalScale()}); }

private:
    struct Plant {
        Handle<SceneNode> Node;
        Vector3 FullSize;
    };

    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        const Vector3 eye = camera->Node()->Position();
        const float spread = std::tan(Radians(camera->FieldOfView / 2));
        for (const Plant& plant : mPlants) {
            const Vector3 at = plant.Node->LocalPosition();
            const BuildingPos cell = Map->CalcMapPosByLocalPos(at);
            const float size = InverseLerp(kGoneAt, kDwindlesAt, glm::distance(at, eye) * spread);
            plant.Node->SetActive(size > 0 && Map->GetGridObstacleNum(cell.X, cell.Z) <= 0);
            plant.Node->SetLocalScale(plant.FullSize * size);
        }
    }

    std::vector<Plant> mPlants;
};

}  // namespace

void AddWildflowers(SceneNode* parent, BuildingMap* map) {
    const Ref<Mesh> flowers[] = {Wildflower(kSnow), Wildflower(kButter), Wildflower(kRose),
                                 Wildflower(kLilac)};
    const Path lane = Lane();
    const auto isOnLane = [&](const Vector3& at) {
        return std::ranges::any_of(
            lane, [&](const Vector3& point) { return glm::distance(point, at) < kLaneClearance; });
    };

    SceneNode* root = AddNode(parent, "Wildflowers");
    auto* undergrowth = root->Add<Undergrowth>();
    undergrowth->Map = map;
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
            SceneNode* plant = AddMesh(root, "Plant", flower, SharedLook(kBreeze));
            const float turn = chance.Range(-30.0f, 30.0f);
            undergrowth->Tend(Place(plant, at, turn, chance.Range(1.3f, 1.8f)));
        }
    }
}

}  // namespace fw::content::valley
