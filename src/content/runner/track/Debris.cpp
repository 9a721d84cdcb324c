/*
 * Registers the templates for a broken barrel, a broken pot and the throwing star, and the effect
 * of a star burst. BuildBroken makes both broken things alike: copies of one piece, a puff, a clip
 * that throws them about, and a set of hidden power-ups. The clip addresses the pieces by the
 * names that PieceName gives them, so the nodes must be named through it too. The power-ups come
 * from their own folder and have to be registered before a broken thing is built.
 */
#include <fmt/core.h>

#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "content/runner/Measures.h"
#include "content/runner/props/Props.h"
#include "content/runner/props/Treats.h"
#include "content/runner/track/Track.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneNode.h"
#include "games/runner/actors/ShurikenController.h"
#include "games/runner/track/TrackPieces.h"

namespace fw::content::runner {
namespace {

using namespace kit;

// An odd number, so that the middle piece flies straight ahead.
constexpr int kPieces = 9;
constexpr const char* kStarBurst = "Particles/StarBurst/StarBurst";

std::string PieceName(int index) {
    return fmt::format("Piece{}", index);
}

/// The pieces are thrown along the track, so that they stay in view for a moment.
Ref<Asset> Scattering() {
    auto clip = MakeRef<AnimationClip>(1.0f);
    RandomStream chance(kPieces);
    for (int i = 0; i < kPieces; ++i) {
        // The integer division centres the fan: i - 4 runs from -4 to 4, which gives sideways
        // speeds from -6.4 to 6.4.
        const Vector3 speed(1.6f * static_cast<float>(i - kPieces / 2), chance.Range(7.0f, 12.0f),
                            chance.Range(15.0f, 22.0f));
        const Vector3 spin(chance.Range(200.0f, 600.0f), chance.Range(-400.0f, 400.0f), 300);
        // A throw under gravity: a piece that starts upwards at 11 peaks at 2.75 after half a
        // second and is back at its first height at the end. The spin counts from t + 1, so the
        // pieces are already turned in different ways at the start. The cube keeps them near full
        // size for long, 0.875 at half time, and brings them to nothing at the end. The functions
        // outlive the loop, so they capture by value.
        clip->Position(PieceName(i), [=](float t) { return speed * t - kUp * (11 * t * t); })
            .Euler(PieceName(i), [=](float t) { return spin * (t + 1); })
            .Scale(PieceName(i), [](float t) { return Vector3(kTrackScale * (1 - t * t * t)); });
    }
    // A little slower than the slowest piece, which flies at 15 or more.
    clip->Position("Puff", [](float t) { return kForward * (14 * t); });
    return clip;
}

void BuildBroken(SceneNode& root, const char* key, Shape (*piece)(), Motif motif) {
    for (int i = 0; i < kPieces; ++i) AddModel(&root, PieceName(i), key, piece);
    AddEffect(*AddNode(&root, "Puff"),
              {Burst(motif, 12, 3, 0.8f, kCandyColors), Burst(Motif::Puff, 7, 1.8f, 1.6f, {kCream})});
    auto* player = root.Add<ClipPlayer>();
    // One clip serves both the barrel and the pot, which works because their pieces have the same
    // names and number.
    player->AddClip("Scatter", Resources::Shared<AnimationClip>("Runner/Scattering", Scattering));
    player->PlaysAutomatically = true;

    auto* finds = root.Add<RandomPowerUpSelect>();
    for (const std::string& path : Resources::List("Runner/PowerUps")) {
        SceneNode* powerUp = Resources::Instantiate(path, &root);
        // Beyond the pieces, which get no further than 22. Each power-up waits here switched off.
        powerUp->SetLocalPosition(kForward * 34.0f);
        powerUp->SetActive(false);
        finds->powerUps.emplace_back(powerUp);
    }
}

void BuildThrowingStar(SceneNode& root) {
    // The tilt has a node of its own, so that the model spins around a slanted axis. The trail
    // hangs on this node too, and so doesn't spin with the model.
    SceneNode* tilted = AddNode(&root, "Tilt", kZero, {40, 0, 0});
    Spin(Place(AddModel(tilted, "Model", "Runner/ThrowingStar/Model", ThrowingStar), kZero, 0, 1.4f), 800,
         kForward);
    AddEffect(*tilted, {Trail(Motif::Twinkle, 50, 0.7f, kCandyColors)});
    root.Add<SphereCollider>()->SetRadius(0.5f);
    // Kinematic, so that neither gravity nor collisions push it off its course.
    root.Add<RigidBody>()->SetKinematic(true);
    auto* star = root.Add<ShurikenController>();
    star->speed = 55;
    star->particalEffect = Resources::Load<NodeTemplate>(kStarBurst);
}

}  // namespace

void RegisterDebris() {
    Resources::RegisterTemplate("Runner/BrokenBarrel", [](SceneNode& root) {
        BuildBroken(root, "Runner/Stave", Stave, Motif::Star);
    });
    Resources::RegisterTemplate(
        "Runner/BrokenPot", [](SceneNode& root) { BuildBroken(root, "Runner/Shard", Shard, Motif::Flower); });
    Resources::RegisterTemplate("Runner/ThrowingStar", BuildThrowingStar);
    RegisterEffect("StarBurst", [] {
        return std::vector{Burst(Motif::Star, 12, 2.6f, 0.8f, kCandyColors), Swell(Motif::Ring, 4, kSnow)};
    });
}

}  // namespace fw::content::runner
