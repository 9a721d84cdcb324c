#include "content/runner/track/Obstacles.h"

#include "content/kit/Models.h"
#include "content/kit/Shapes.h"
#include "content/runner/Measures.h"
#include "content/runner/props/Props.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/animation/Keys.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/player/TriggerType.h"
#include "games/runner/track/TrackPieces.h"

namespace fw::content::runner {
namespace {

using namespace kit;

/// How near the camera is when a cart sets off.
constexpr float kCartStartDistance = 52;
constexpr float kWheelRadius = 0.3f;

/// Turns the wheels by the way that the cart has come, and pulls up for a fallen pony.
class Carter : public Component {
public:
    std::vector<Handle<SceneNode>> Wheels;

private:
    void LateUpdate() override {
        Node()->Get<ObstacleMoving_Cart>()->SetEnabled(!IngameUiControl::isGameEnd);
        // Slower than they should, or the spokes would seem to stand still.
        constexpr float kDegreesPerUnit = 30;
        for (SceneNode* wheel : Wheels)
            wheel->SetLocalEuler({Node()->LocalPosition().z * kDegreesPerUnit, 0, 0});
    }
};

/// `size` is the collider's.
SceneNode* AddProp(SceneNode* group, const std::string& name, const Vector3& at, const ShapeRecipe& make,
                   TriggerType type, const Vector3& size) {
    SceneNode* prop = AddNode(group, name, at);
    prop->SetTag(TagOf(type));
    auto* box = prop->Add<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(kUp * (size.y / 2));
    box->SetTrigger(type != TriggerType::Obstacle);
    Place(AddModel(prop, "Model", "Runner/" + name, make), kZero, 0, kTrackScale);
    AddBlobShadow(prop, size.x * 0.75f, size.z * 0.6f + 0.6f);
    return prop;
}

}  // namespace

void AddFence(SceneNode* group, const Vector3& at) {
    AddProp(group, "Fence", at, [] { return Hurdle(); }, TriggerType::Obstacle, {2.1f, 0.95f, 0.3f});
}

void AddBale(SceneNode* group, const Vector3& at) {
    AddProp(group, "Bale", at, HayBale, TriggerType::Obstacle, {2.1f, 0.95f, 0.9f});
}

void AddStack(SceneNode* group, const Vector3& at) {
    AddProp(group, "Stack", at, HayStack, TriggerType::Obstacle, {2.1f, 3.5f, 1.1f});
}

void AddRollingCart(SceneNode* group, const Vector3& at) {
    SceneNode* cart =
        AddProp(group, "Cart", at, [] { return Cart(); }, TriggerType::Obstacle, {2.1f, 3.6f, 3.4f});
    auto* carter = cart->Add<Carter>();
    for (const float x : {-0.52f, 0.52f}) {
        for (const float z : {-0.45f, 0.45f})
            carter->Wheels.emplace_back(Place(
                AddModel(cart->Child(0), "Wheel", "Runner/CartWheel", CartWheel), {x, kWheelRadius, z}));
    }

    // A cart rolls once the renderer on its own node is in view, which at the edge of sight would take it
    // through the group before. So that renderer is a pair of specks far beyond it, lost in the haze.
    const auto specks = [] {
        const float z = kViewDistance - kCartStartDistance;
        return Disc(0.001f, 3).At({{-60, -30, z}, {60, 30, z}});
    };
    auto* lookout = cart->Add<MeshRenderer>();
    lookout->SetMesh(SharedMesh("Runner/CartLookout", specks));
    lookout->SetMaterial(SharedLook());
    cart->Add<ObstacleMoving_Cart>();
}

void AddBarrel(SceneNode* group, const Vector3& at) {
    AddProp(group, "Barrel", at, Barrel, TriggerType::Barrel, {1.5f, 1.6f, 1.4f});
}

void AddPot(SceneNode* group, const Vector3& at) {
    AddProp(group, "Pot", at, FlowerPot, TriggerType::Pots, {1.4f, 1.6f, 1.4f});
}

void AddJumpPad(SceneNode* group, const Vector3& at) {
    SceneNode* pad = AddProp(group, "JumpPad", at, JumpPad, TriggerType::DoubleJump, {2.2f, 0.4f, 2});
    auto bounce = MakeRef<AnimationClip>(0.4f);
    bounce->Scale("Model", Keys<Vector3>{{0, Vector3(0.9f, 3, 0.9f) * kTrackScale},
                                         {0.4f, Vector3(kTrackScale), Ease::OutBack}});
    auto* machine = pad->Add<ClipStateMachine>();
    machine->AddState("Still").AddState("Bounce", bounce).OnTrigger("Still", "DoubleJumpTrigger", "Bounce");
    pad->Add<DoubleJumpMover>()->DoubleJumpTriggerAnim = machine;
}

}  // namespace fw::content::runner
