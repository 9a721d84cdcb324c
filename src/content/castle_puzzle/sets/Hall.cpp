// The artifact hall: a round terrace in the castle's garden, with five pedestals before a colonnade.

#include "content/castle_puzzle/props/Furnishings.h"
#include "content/castle_puzzle/props/Relics.h"
#include "content/castle_puzzle/sets/Sets.h"
#include "content/kit/Architecture.h"
#include "content/kit/Scenery.h"
#include "content/kit/Sparkles.h"
#include "core/GameLayers.h"
#include "engine/physics/Collider.h"
#include "games/castle_puzzle/hall/ArtifactHall.h"
#include "games/castle_puzzle/hall/HallRecords.h"

namespace fw::content::castle {
namespace {

constexpr float kTerraceHeight = 0.3f;
constexpr float kPedestalHeight = 0.75f;
constexpr float kColonnadeRadius = 4.1f;
// Used for the sockets on the relics and for the loose gems, so both have colliders of one size.
constexpr float kSocketRadius = 0.125f;

// The top of a pedestal, for artifacts numbered from 1, with 3 in the middle. They stand in a bow
// whose ends come nearer to the viewer: number 3 is at x 0 and z 1.6, and number 5 at x 2.6 and z
// 1.6 - 0.25 * 4 = 0.6. Pedestals, artifacts and viewpoints all use it.
Vector3 PlaceOf(int artifact) {
    const auto offset = static_cast<float>(artifact - 3);
    return {1.3f * offset, kTerraceHeight + kPedestalHeight, 1.6f - 0.25f * offset * offset};
}

Shape Terrace() {
    constexpr float kHeight = 2.9f;
    const Shape pedestal = Column(0.3f, kPedestalHeight - 0.1f, kCream) +
                           Cylinder(0.5f, 0.1f, kMedium, 0.04f).Paint(kViolet).Up(kPedestalHeight - 0.1f);
    // Eight columns, 23 degrees apart, from -80.5 to 80.5. A swag ends at the next column: 4.1 *
    // sin(23) = 1.6 to the side and 4.1 * (1 - cos(23)) = 0.33 inwards. A new radius or angle
    // needs new numbers there. The last column has no neighbour and gets no swag. The bush is
    // lowered by the terrace's height, because the whole colonnade is raised by it and the bush
    // grows on the ground outside.
    const Shape colonnade = Many(8, [](int i) {
        const Shape bush =
            FloweringBush(i % 2 == 0 ? kBlush : kButter, i).Scale(1.4f).Move(0.8f, -kTerraceHeight, 1.3f);
        const Shape swag =
            i < 7 ? Bunting({0, kHeight - 0.1f, 0}, {1.6f, kHeight - 0.1f, -0.33f}, 5) : Shape();
        return (Column(0.19f, kHeight) + swag + bush)
            .Move(0, 0, kColonnadeRadius)
            .TurnY(23 * static_cast<float>(i) - 80.5f);
    });
    const Shape beam =
        Tube(path::Arc(kColonnadeRadius, 5, 175, 20), 0.22f, 6).TurnX(90).Paint(kRose).Up(kHeight + 0.12f);
    return RoundLedge(5, kTerraceHeight / 2, kStone, 32) + RoundLedge(4.6f, kTerraceHeight, kCream, 32) +
           (colonnade + beam + RoundRug(3.6f, {kGold, kRose, kCream, kBlush})).Up(kTerraceHeight) +
           Many(ArtifactHall::kArtifactCount,
                [&](int i) { return pedestal.Shaded().Move(PlaceOf(i + 1)).Up(-kPedestalHeight); });
}

void AddArtifact(SceneNode* stone, int number) {
    const Relic relic = MakeRelic(number);
    SceneNode* artifact = AddNode(stone, fmt::format("100{}", number), PlaceOf(number));
    AddBox(artifact, {1, 1.15f, 1.15f}, kUp * 0.55f);
    AddShape(artifact, fmt::format("PR_Artifact_0{}", number), relic.Body, "Lit/Shine");
    // Holders are named by the number of children so far. The relic's model is already one, so
    // they are called "1", "2" and so on; another child added before this loop would shift the
    // names.
    for (const RelicSlot& slot : relic.Slots) {
        SceneNode* holder = AddNode(artifact, std::to_string(artifact->ChildCount()), slot.Place);
        AddShape(holder, HallRecords::GemName(slot.Kind), GemSetting(slot.Kind))
            ->Add<SphereCollider>()
            ->SetRadius(kSocketRadius);
    }
}

}  // namespace

void AddArtifactHall(SceneNode* art, const Vector3& position) {
    SceneNode* stone = Place(AddShape(art, "Stone", Terrace()), position);
    // Has the same place as the terrace, so that PlaceOf holds for the viewpoints as well as for
    // the artifacts.
    SceneNode* stops = AddNode(art, "CameraPos", position);
    AddViewpoint(stops, "Pos00", {0, 2.2f, -4.6f}, {0, 1.75f, 1});
    for (int number = 1; number <= ArtifactHall::kArtifactCount; ++number) {
        AddArtifact(stone, number);
        AddViewpoint(stops, fmt::format("Pos0{}", number), PlaceOf(number) + Vector3(0, 0.75f, -2.5f),
                     PlaceOf(number) + kUp * 0.5f);
    }
    // Hangs on the art node, not on the terrace, and therefore needs the hall's position added. It
    // stands behind the pedestals, at the colonnade's depth.
    AddSheet(art, kDragSurfaceName, position + kForward * kColonnadeRadius);
}

// Registers the loose gems under the names that the sockets carry too. The kind is captured by
// value, since the builder outlives the loop.
void RegisterHall() {
    for (int kind = 1; kind <= HallRecords::kGemKinds; ++kind) {
        Resources::RegisterTemplate(puzzle::kItemFolder + HallRecords::GemName(kind),
                                    [kind](SceneNode& root) {
                                        AddShape(&root, "Model", GemStone(kind));
                                        root.Add<SphereCollider>()->SetRadius(kSocketRadius);
                                    });
    }
    RegisterEffect("Luminous", [] {
        ParticleSettings rising = Rising(Motif::Twinkle, 0.45f, 1.3f, 30, 0.2f, kGoldenColors);
        rising.Duration = 2;
        return std::vector{rising, Swell(Motif::Glow, 2.4f, kButter)};
    });
}

}  // namespace fw::content::castle
