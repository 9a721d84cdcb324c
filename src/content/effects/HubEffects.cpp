/*
 * Fills the root nodes of the hub's markers and registers them, so other code can ask for them by
 * path or name. Two builders make the selection ring and the tapped spot; the shadow, the petting
 * trail and the hint are short enough to be lambdas. The ring has no end of its own here, whereas
 * the tapped spot destroys itself.
 */
#include "content/effects/HubEffects.h"

#include "content/kit/Architecture.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "engine/scene/Resources.h"

namespace fw::content {
namespace {

using namespace kit;

/// A golden wreath of stars and hearts, lying on the ground.
Shape Wreath() {
    constexpr float kRadius = 0.56f;
    const Shape band = Lathe({{kRadius + 0.035f, 0}, {kRadius - 0.035f, 0}}, 32).Paint(kSnow);
    // The glow runs from the band inwards to 0.252. Points beyond 0.504 get alpha 0.85 and the
    // rest none, so it fades towards the middle.
    const Shape glow = Lathe({{kRadius, 0}, {kRadius * 0.45f, 0}}, 32).Paint([](const Vector3& p) {
        return kButter.WithAlpha(glm::length(p) > kRadius * 0.9f ? 0.85f : 0);
    });
    const Shape star = Flat(outline::Star(0.12f)).Paint(kGold).TurnX(90);
    const Shape heart = Flat(outline::Heart(0.19f, 14)).Paint(kRose).TurnX(90);
    // Both rings have four pieces, 90 degrees apart; the turn of 45 puts each heart midway between
    // two stars.
    return (glow + band + star.Ring(4, kRadius) + heart.Ring(4, kRadius).TurnY(45)).Up(0.04f);
}

void BuildSelectionRing(SceneNode& root) {
    Spin(AddModel(&root, "Wreath", "Hub/Wreath", Wreath, "Unlit/Transparent"), 30);
    AddEffect(root, {Rising(Motif::Twinkle, 0.55f, 0.8f, 6, 0.17f, kGoldenColors)});
}

void BuildTappedSpot(SceneNode& root) {
    ParticleSettings ripple = Swell(Motif::Ring, 0.9f, kSnow);
    ripple.Facing = ParticleFacing::Flat;
    ParticleSettings bloom = Swell(Motif::Flower, 0.5f, kRose);
    bloom.Facing = ParticleFacing::Flat;
    bloom.Lifetime = 1.3f;
    // With a life of 1.3 seconds, the flower is fully open after about 0.33.
    bloom.SizeOverLife = {{0, 0}, {0.25f, 1, Ease::OutBack}};
    AddEffect(root, {ripple, bloom, Shower(Motif::Star, 7, 0.45f, 0.13f, kCandyColors)});
    // Longer than the bloom's 1.3 seconds, so the root outlasts it.
    root.DestroyAfter(2.2f);
}

}  // namespace

void RegisterHubEffects() {
    Resources::RegisterTemplate("Particles/SelectDog/SelectDog", BuildSelectionRing);
    Resources::RegisterTemplate("Particles/move_tip/move_tip", BuildTappedSpot);
    // Only the dark heart of the shadow: a pony brings the soft rest itself.
    Resources::RegisterTemplate("Entities/Items/NodeTemplate/Shadow_Dog",
                                [](SceneNode& root) { AddBlobShadow(&root, 0.2f, 0.32f); });
    RegisterEffect("touch_dog", [] { return std::vector{Trail(Motif::Heart, 14, 36, {kRose, kBlush})}; });
    RegisterEffect("ClickHint", [] {
        ParticleSettings twinkles = Glitter(0, 9, 38);
        twinkles.Shape = EmitterShape::Wheel(88);
        twinkles.Speed = {10, 30};
        return std::vector{twinkles};
    });
}

}  // namespace fw::content
