/*
 * Makes a node with a star trail and a blob shadow, and a component that carries both along with
 * the pony while her stage is Fly. At other times it switches them off. LateUpdate uses all three
 * handles without a check, so AddFlightWake must set them before the first update.
 */
#include "content/world/FlightWake.h"

#include "content/kit/Models.h"
#include "content/kit/Sparkles.h"
#include "world/MainScene.h"
#include "world/pony/MainPlayer.h"

namespace fw::content::valley {
namespace {

using namespace kit;

class FlightWake : public Component {
public:
    Handle<MainScene> World;
    Handle<SceneNode> Dust;
    Handle<SceneNode> Shadow;

private:
    void LateUpdate() override {
        const MainPlayer* pony = World->PData.MainPony;
        const bool isFlying = pony && pony->CurSceneStage() == WorldStage::Fly;
        // The nodes are moved before they are switched on, so neither appears for a moment where
        // the last flight ended.
        if (isFlying) {
            Dust->SetPosition(pony->Node()->Position() + kUp * 0.3f);
            // The product drops the height: a pony at (4, 6, -3) has her shadow at (4, 0, -3).
            Shadow->SetPosition(pony->Node()->Position() * Vector3(1, 0, 1));
        }
        // Without a pony isFlying is false, so this also hides both when there is none to follow.
        Dust->SetActive(isFlying);
        Shadow->SetActive(isFlying);
    }
};

}  // namespace

void AddFlightWake(MainScene* world) {
    SceneNode* node = AddNode(nullptr, "FlightWake");
    auto* wake = node->Add<FlightWake>();
    wake->World = world;
    wake->Shadow = AddBlobShadow(node, 1.1f);
    wake->Dust = AddNode(node, "Stardust");
    ParticleSettings stars = Trail(Motif::Star, 22, 0.5f, {kGold, kButter, kSnow, kRose});
    stars.Shape = EmitterShape::Sphere(0.45f);
    stars.Lifetime = {0.7f, 1.1f};
    stars.Gravity = 2.5f;
    AddEffect(*wake->Dust, {stars});
}

}  // namespace fw::content::valley
