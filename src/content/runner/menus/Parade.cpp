/*
 * Builds the row of costumed ponies behind the character carousel, and the icons that show the
 * same ponies on the pages. The costume table drives everything: each entry yields a dressed pony,
 * a stand in its colours and drifting motes. AddParade places them in index order and hands the
 * camera, the ponies and a camera position for each to Playerselection. From then on each pony
 * watches the chosen index and its own ownership, and picks its clips by itself.
 */
#include "content/kit/Architecture.h"
#include "content/kit/Daylight.h"
#include "content/kit/Icons.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Scenery.h"
#include "content/kit/Sparkles.h"
#include "content/ponies/Ponies.h"
#include "content/runner/menus/PageParts.h"
#include "content/runner/menus/Sets.h"
#include "engine/animation/ClipPlayer.h"
#include "games/runner/menus/Playerselection.h"
#include "games/runner/menus/RunnerCharacter.h"
#include "tables/DressupTemplate.h"

namespace fw::content::menus {

using namespace kit;

namespace {

constexpr float kStandSpacing = 4.4f;
constexpr float kStandHeight = 0.2f;
// From the first stand's centre to the last one's: six characters make five gaps, so 4.4 * 5 = 22.
constexpr float kRowLength = kStandSpacing * (RunnerCharacter::kCount - 1);
// Relative to a stand at the origin; AddParade adds each stand's place to get the camera's stop
// before it.
const Vector3 kViewPlace{0, 1.2f, -3.55f};
const Vector3 kViewTarget{0, 0.7f, 0};

constexpr const char* kIdleClip = "0004_Idle";
constexpr const char* kGreetingClip = "0006_Itemget";
constexpr const char* kBoughtClip = "0008_Win";

Shape Flame() {
    // The front of an emblem faces -z, towards the viewer, so the small bright tongue is moved by
    // -0.04 to stand out from the large one.
    const auto tongue = [](float size, const Color& low, const Color& high) {
        return Puffy(outline::Leaf(size * 0.7f, size, 18), size * 0.25f).Gradient(low, high);
    };
    return (tongue(0.36f, kCherry, kTangerine) + tongue(0.21f, kGold, kButter).Move(0, 0.02f, -0.04f))
        .Up(-0.15f);
}

Shape Sprig() {
    const Shape leaf = Puffy(outline::Leaf(0.15f, 0.28f), 0.05f).Gradient(kLeaf, kLime);
    return (leaf + leaf.TurnZ(55).MirrorX()).Up(-0.1f) +
           Sphere(0.045f, kLow).Paint(kCherry).Move(0, -0.08f, -0.03f);
}

Shape Droplet() {
    return Lathe(outline::Smooth({{0, -0.13f}, {0.085f, -0.1f}, {0.115f, -0.02f}, {0.07f, 0.08f}, {0, 0.19f}},
                                 2))
        .Gradient(kCornflower, kSky);
}

struct Costume {
    int Pony;
    /// Rows of the dress table.
    std::vector<int> Dresses;
    /// Clear for one that wears a hat instead.
    Color Headband;
    /// Of the podium, and of the sunburst, which sets the pony off and is hung with the emblem.
    Color Theme;
    Color Backdrop;
    // Builds a new shape at each call, as the stand and the headband both want one in their own
    // size.
    Shape (*Emblem)();
    Motif Motes;
};

// The position in this table is the character's index, shared with RunnerCharacter::At. Each
// character needs an entry: one left out would have a null Emblem, which Stand calls.
const Costume kCostumes[RunnerCharacter::kCount] = {
    {1001, {1041, 13041, 10001}, kCornflower, kRose, kButter, [] { return PlumpHeart(0.26f); }, Motif::Heart},
    {1007, {1049, 13049, 10004}, kCherry, kCherry, kLilac, Flame, Motif::Twinkle},
    {1006, {1033, 13033, 10007}, kLeaf, kLeaf, kButter, Sprig, Motif::Petal},
    {1005, {1018, 13018, 10011}, kTeal, kCornflower, kCornflower, Droplet, Motif::Bubble},
    {1004, {1035, 13035, 7012, 10008}, kClear, kViolet, kSky, [] { return PlumpStar(0.16f); }, Motif::Star},
    {1002,
     {1021, 13021, 7008, 10006},
     kClear,
     kTeal,
     kRose,
     [] { return FlowerHead(0.15f, kBlush); },
     Motif::Flower},
};

/// Around the hat's seat: a band with the emblem on the brow and a knot behind.
Shape Headband(const Costume& costume) {
    const Shape band = Torus(0.2f, 0.016f, 24).Scale(1.04f, 2.1f, 1.1f);
    const Shape tail = Puffy(outline::Leaf(0.09f, 0.27f), 0.03f);
    const Shape knot = Sphere(0.04f, kLow) + tail.TurnZ(-62) + tail.TurnZ(-105);
    // The pony looks along +z while emblems face -z, hence the half turn before the emblem is set
    // on the brow at z 0.245. The knot lies on the other side, at negative z.
    return ((band + knot.TurnY(25).Move(0.19f, 0, -0.11f)).Paint(costume.Headband) +
            costume.Emblem().Scale(0.36f).TurnY(180).Move(0, 0.01f, 0.245f))
        .TurnX(-12)
        .Move(0, -0.07f, 0.005f);
}

SceneNode* AddCharacter(SceneNode* parent, const Costume& costume) {
    SceneNode* pony = AddPonyModel(parent, costume.Pony);
    // Each number must have a row in the dress table, since the result is dereferenced at once.
    for (const int dress : costume.Dresses) DressPonyModel(*pony, *DressupTemplate::Tem(dress));
    if (costume.Headband.a > 0) {
        SceneNode* seat = pony->FindDescendant("location_Hat");
        // Whatever already sits on the seat is hidden before the headband is added to it; the
        // other way round, the loop would hide the headband too.
        for (SceneNode* hat : seat->Children()) hat->SetActive(false);
        AddShape(seat, "Headband", Headband(costume));
    }
    return pony;
}

/// A cake of a podium before a sunburst.
Shape Stand(const Costume& costume) {
    constexpr int kEmblemsASide = 4;
    constexpr float kFanRadius = 1;
    const Shape podium =
        Slab(outline::Scallop(0.95f, 14, 0.09f), kStandHeight * 0.55f, 0.04f).Paint(costume.Theme) +
        Cylinder(0.74f, kStandHeight, 28, 0.04f).Paint(kCream) +
        Torus(0.74f, 0.028f, 28, 4).Up(kStandHeight - 0.02f).Paint(kGold);
    // The cone is nearly flat, 0.02 high, and is tipped by 90 degrees to stand upright as a disc.
    // The last line then lifts it with its rim and emblems and sets it at z 0.8, behind the pony.
    const Shape fan = Cone(kFanRadius, 0.02f, 32)
                          .Wedges({Lighter(costume.Backdrop, 0.1f), Lighter(costume.Backdrop, 0.45f)}, 16)
                          .TurnX(-90)
                          .LitFrom(kUp, 0.6f);
    const Shape rim = Torus(kFanRadius, 0.05f, 32).TurnX(90).Paint(kSnow);
    const Shape emblems = costume.Emblem()
                              .Scale(0.85f)
                              .Move(0, 0, -0.09f)
                              .At(path::Arc(kFanRadius, -8, 62, kEmblemsASide - 1))
                              .MirrorX();
    return podium.Shaded() + (fan + rim + emblems).Move(0, 0.55f, 0.8f);
}

/// The pony greets the viewer when the camera turns to it, and rears up when it is bought.
void Enliven(SceneNode* pony, int index) {
    const Handle<ClipPlayer> clips = pony->Get<ClipPlayer>();
    clips->Play(kIdleClip);
    // The two flags live inside the action from frame to frame. Ownership starts from its present
    // value, so a pony owned already does not celebrate on entry; being chosen starts as false, so
    // the pony chosen at the start does greet.
    KeepFresh(pony,
              [clips, index, wasChosen = false, wasOwned = RunnerCharacter::At(index).IsOwned()]() mutable {
                  const bool isChosen = Playerselection::PlayerIndex == index;
                  const bool isOwned = RunnerCharacter::At(index).IsOwned();
                  // For booleans, old < new holds only on the step from false to true, so each
                  // change counts once. Both exchanges come before the early return, which keeps
                  // the flags current in quiet frames too.
                  const bool isNewlyChosen = std::exchange(wasChosen, isChosen) < isChosen;
                  const bool isNewlyOwned = std::exchange(wasOwned, isOwned) < isOwned;
                  if (!isNewlyChosen && !isNewlyOwned) return;

                  // If a pony is chosen and bought in the same frame, the purchase wins.
                  const char* clip = isNewlyOwned ? kBoughtClip : kGreetingClip;
                  clips->CrossFade(clip, 0.2f);
                  // A return to idle still pending from an earlier clip would cut this one short,
                  // so it is dropped before the new one is set.
                  clips->CancelAllCalls();
                  clips->CallAfter("Settle", clips->State(clip)->Length(),
                                   [clips] { clips->CrossFade(kIdleClip, 0.25f); });
                  if (isNewlyOwned) {
                      // Hung on the pony's parent, so that the confetti does not take on the
                      // pony's own scale.
                      AddEffect(*AddNode(clips->Node()->Parent(), "Confetti", {0, 0.6f, 0}),
                                {Shower(Motif::Confetti, 60, 1.3f, 0.1f, kCandyColors),
                                 Burst(Motif::Star, 16, 1.3f, 0.2f, kGoldenColors)});
                  }
              });
}

void AddFairground(SceneNode* parade) {
    // The ground is centred under the row, so within it the stand with index i lies at x = 4.4 * i
    // - 11.
    SceneNode* ground = AddNode(parade, "Fairground", {kRowLength / 2, 0, 0});
    AddShape(ground, "Ground",
             Ground({.NearRadius = 20, .CellSize = 2.5f, .FarRadius = 70, .Height = Valley(22, 50, 3)}) +
                 HillRing(48, 6, kLeaf));

    const float reach = kRowLength / 2 + 9;
    Planting planting({}, 8);
    for (float x = -reach; x <= reach; x += 2) planting.Add(PicketFence(2), {x, 4.2f});
    // One gap more at either end than there are stands, so that lamps and bunting run on past the
    // row. Gap 0 has its lamp at x -13.2, half a spacing to the left of the first stand.
    for (int gap = -1; gap <= RunnerCharacter::kCount; ++gap) {
        const float x = kStandSpacing * (static_cast<float>(gap) - 0.5f) - kRowLength / 2;
        planting.Add(Lamp(), {x, 3.4f}, 1.15f);
        // Half a spacing on from the lamp is the centre of a stand. The spot is reserved before
        // the scattering below, which could otherwise grow flowers through the podium.
        planting.KeepClear({x + kStandSpacing / 2, 0.3f}, 1.3f);
        // The remainder of -1 by 2 is -1 and not 0, so the two colours alternate from the first
        // gap on.
        planting.Add(FloweringBush(gap % 2 == 0 ? kBlush : kButter, gap, kMedium), {x + 0.1f, 0.3f}, 0.62f);
        for (const float side : {-1.0f, 1.0f}) {
            planting.Add(Daisy(side < 0 ? kSnow : kBlush, true), {x + side * 0.75f, -0.55f}, 0.95f);
            planting.Add(Daisy(side < 0 ? kSky : kButter, true), {x + side * 0.35f, -0.5f}, 0.75f);
        }
        planting.Add(Mushroom(kCherry, kMedium), {x, -0.35f}, 0.5f);
        AddShape(ground, "Bunting", Bunting({x, 1.7f, 3.4f}, {x + kStandSpacing, 1.7f, 3.4f}, 13), kBreeze);
    }
    // Scattered plants go in bands by depth: trees at z 13 to 19, bushes at 5 to 7, low flowers at
    // 0.4 to 3.6. The tall ones thus stay behind the fence at 4.2.
    planting.Scatter({BlossomTree(), RoundTree(), FruitTree(), BlossomTree(kLilac, 2), PoplarTree()}, 14,
                     kit::Between({-reach - 4, 13}, {reach + 4, 19}));
    planting.Scatter({Bush(), FloweringBush()}, 18, kit::Between({-reach, 5}, {reach, 7}));
    planting.Scatter({Daisy(), Tulip(), GrassTuft(), Daisy(kButter), Lupin(), Tulip(kLilac)}, 130,
                     kit::Between({-reach + 4, 0.4f}, {reach - 4, 3.6f}), 0.7f);
    planting.Build(ground);
}

}  // namespace

std::string CharacterSprite(int index) {
    return "MenuCharacter" + std::to_string(index);
}

void RegisterCharacterSprites() {
    for (int index = 0; index < RunnerCharacter::kCount; ++index) {
        RegisterIcon(
            CharacterSprite(index), {180, 180},
            [index](SceneNode& parent) { Place(AddCharacter(&parent, kCostumes[index]), kZero, 180); },
            {.Yaw = 24, .Pitch = 6});
    }
}

SceneNode* AddParade(Playerselection& selection) {
    SceneNode* parade = SceneNode::Create("Parade");
    selection.playerCamera = AddWorldCamera(kViewPlace, kViewTarget, 38)->Node();
    selection.playerCamera->SetParent(parade);
    selection.playerCamSpeed = 3 * kStandSpacing;
    AddFairground(parade);

    // The index moves on inside the call to Enliven, so anything that needs this pony's index has
    // to come before that call.
    for (int index = 0; const Costume& costume : kCostumes) {
        const Vector3 place = kRight * kStandSpacing * static_cast<float>(index);
        SceneNode* stand = Place(AddShape(parade, "Stand", Stand(costume), kBreeze), place);
        AddBlobShadow(stand, 1.2f);
        AddEffect(*AddNode(stand, "Motes", {0, kStandHeight, 0.5f}),
                  {Rising(costume.Motes, 0.9f, 1.5f, 4, 0.12f, {Lighter(costume.Theme), kSnow, kButter})});

        // A turn of 180 degrees would face the camera squarely; the other 25 show the pony a
        // little from the side.
        SceneNode* turntable =
            Sway(AddNode(stand, "Turntable", kUp * kStandHeight, {0, 205, 0}), 14, 7, 0, kUp);
        SceneNode* pony = Place(AddCharacter(turntable, costume), kZero, 0, 1.05f);
        Enliven(pony, index++);
        // Both lists grow together, so one index finds a pony and its camera stop. The stop for
        // index 2 is {8.8, 1.2, -3.55}.
        selection.PlayerMeshObjs.push_back(pony);
        selection.targetPlayerCamPositions.push_back(place + kViewPlace);
    }
    return parade;
}

}  // namespace fw::content::menus
