/*
 * Flies the star along its own forward axis and ends it at its first hit. Barrels and pots are
 * found by a ray cast ahead in each frame, obstacles by physical contact, and each way has its own
 * handler. A star that hits nothing goes when its two seconds are up or when it leaves the view.
 */
#include "games/runner/actors/ShurikenController.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "games/runner/DataType.h"
#include "games/runner/player/TriggerType.h"
#include "games/runner/track/GameController.h"
#include "games/runner/view/SoundController.h"

namespace fw {
namespace {

constexpr float kLifeSeconds = 2;
constexpr float kLookAhead = 5;
const Vector3 kBurstOffset{0, 0, -2.5f};
constexpr float kBurstSeconds = 0.5f;
constexpr float kSwordPush = 3800;
constexpr float kSwordSeconds = 3;

}  // namespace

void ShurikenController::Start() {
    Node()->DestroyAfter(kLifeSeconds);
    if (auto* renderer = Node()->Get<MeshRenderer>()) renderer->ReportVisibility();
}

void ShurikenController::Update() {
    Node()->MoveAlongSelf(kForward * speed * Time::Delta());
    checkCollisionWithRay();
}

void ShurikenController::checkCollisionWithRay() {
    // The ray reaches 5 units ahead of the offset position, so a barrel breaks before the star
    // itself gets to it.
    if (const auto hit = Physics::Raycast({Node()->Position() + rayOffset, Node()->Forward()},
                                          {.MaxDistance = kLookAhead}))
        OnTriggerEnterWithRay(*hit->Collider);
}

void ShurikenController::OnTriggerEnterWithRay(const Collider& incoming) {
    SceneNode& thing = *incoming.Node();
    if (Is(thing, TriggerType::Barrel)) {
        GameController::Static->GenerateBrokenBarrel(thing.Position());
        DataType::Lower("DailyMissionDestroyBarrelCount");
    } else if (Is(thing, TriggerType::Pots)) {
        GameController::Static->GenerateBrokenPots(thing.Position());
        DataType::Lower("DailyMissionDestroyPotsCount");
    } else {
        // Whatever else the ray meets is left alone and the star flies on; an obstacle has to be
        // touched.
        return;
    }
    SoundController::playSoundFromName("Pot");
    thing.Destroy();
    Node()->Destroy();
}

void ShurikenController::HandleCollisionEnter(const Contact& contact) {
    SceneNode& other = *contact.Other->Node();
    if (!Is(other, TriggerType::Obstacle)) return;
    Log::Info("Shriken touches");
    if (particalEffect)
        Spawn(*particalEffect, Node()->Position() + kBurstOffset)->DestroyAfter(kBurstSeconds);
    Node()->Destroy();

    // A sword that already has a body is not knocked loose again, so a second star adds no second
    // body.
    if (other.Name().find("Sword") == std::string::npos || other.Get<RigidBody>()) return;
    other.SetParent(nullptr);
    other.Add<RigidBody>()->AddForce(kForward * kSwordPush);
    other.DestroyAfter(kSwordSeconds);
    // The node is still in use after Destroy, so its removal must come later; without a collider
    // it can touch nothing in between.
    Node()->Get<Collider>()->SetEnabled(false);
}

void ShurikenController::HandleVisibility(bool visible) {
    if (!visible) Node()->Destroy();
}

}  // namespace fw
