// The potion kitchen by moonlight: a trolley of potions on the left, the stand, and the pony on the right.

#include "content/castle_puzzle/props/Chamber.h"
#include "content/castle_puzzle/props/Furnishings.h"
#include "content/castle_puzzle/props/Glassware.h"
#include "content/castle_puzzle/sets/Sets.h"
#include "content/kit/Architecture.h"
#include "content/kit/Sparkles.h"
#include "content/kit/scenery/Plants.h"
#include "core/GameLayers.h"
#include "core/progress/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "games/castle_puzzle/potions/P001GameBox.h"
#include "games/castle_puzzle/potions/PotionRecipe.h"

namespace fw::content::castle {
namespace {

// Places are in the turned frame, unless they are said to be the part's.

const Vector3 kRoomPlace{4000, 0, 0};
constexpr float kFloor = 0.788f;
// The kitchen is not centred on x 0. The wall, both camera positions, the drag surface and the
// mask share this x, so the camera looks straight at the wall.
constexpr float kMiddleX = -0.84f;
const Vector3 kWallFoot{kMiddleX, kFloor, 3.3f};
const Vector3 kStandFoot{-0.5f, kFloor, 0.5f};
constexpr float kStandHeight = 0.5f;
/// From a bottle's foot to the point that a potion is brought to.
constexpr float kBottleMiddle = 0.55f;
// The cauldron, its bubbles, its glow and its shadow are all placed from here.
const Vector3 kCauldronPlace{2.05f, kFloor, 1.7f};

/// The trolley's middle in the shelf's own turned frame, whose origin comes to rest 0.1 to the right.
const Vector3 kTrolleyFoot{-2.2f, kFloor, 0.5f};
constexpr float kPotionSize = 1.15f;
// Also the width of a potion's touch box, so neighbouring boxes meet without gap or overlap, and
// the measure of the trolley, which is 4 * 0.425 + 0.08 = 1.78 wide.
constexpr float kPotionSpacing = 0.425f;
// Heights of the lower and the upper tray above the trolley's foot. Potions 1 to 4 stand on the
// upper one.
constexpr std::array kTiers{0.42f, 1.08f};

/// Between the part's own frame and the turned one, either way.
Vector3 Turned(const Vector3& place) {
    // Half a turn about the y axis, which is its own inverse. It serves for offsets as well as for
    // places, as neither involves a shift.
    return {-place.x, place.y, -place.z};
}

Shape Stand() {
    const Shape column =
        Lathe({{0.36f, 0}, {0.36f, 0.06f}, {0.24f, 0.1f}, {0.14f, 0.22f}, {0.2f, 0.37f}, {0.36f, 0.44f}}, 16);
    return column.Gradient(Darker(kCream, 0.3f), kCream) +
           Valance(0.4f, 0.11f, {kRose, kBerry}, 14).Up(kStandHeight - 0.03f) +
           Disc(0.39f, 20).Paint(kBlush).Up(kStandHeight - 0.005f) +
           Torus(0.39f, 0.028f, 20).Paint(kGold).Up(kStandHeight - 0.02f);
}

Shape Trolley() {
    // Wide enough for four potions and a small edge, so it follows their spacing.
    constexpr float kWidth = 4 * kPotionSpacing + 0.08f;
    constexpr float kTop = 1.72f;
    const Shape tray =
        RoundedBox({kWidth, 0.06f, 0.36f}, 0.025f).Paint(kBiscuit).Up(-0.06f) +
        Extrude(outline::Frill(kWidth - 0.04f, 0.08f, 12), 0.015f).Paint(kRose).Move(0, -0.04f, -0.18f);
    const Shape wheel = Torus(0.15f, 0.032f, 16).TurnX(90).Paint(kBerry) +
                        (Rod(kZero, kUp * 0.15f, 0.012f, 4).Rosette(8) + Sphere(0.04f, kLow)).Paint(kGold);
    const Shape post =
        Tube({{0, 0.2f, 0}, {0, kTop, 0}}, 0.04f).Paint(kBiscuit).Move(kWidth / 2 - 0.03f, 0, 0.2f);
    // The panel reaches from the lower tray at 0.42 to the top at 1.72, hence its middle at 1.07.
    const Shape back = Flat(outline::Rectangle(kWidth - 0.06f, kTop - kTiers[0]))
                           .Stripes({kCream, Mix(kCream, kSand, 0.5f)}, 8, kRight)
                           .Move(0, (kTop + kTiers[0]) / 2, 0.2f)
                           .Tint(kWhite.WithAlpha(0.6f));
    // Post and wheels are built for one side and mirrored. The axle already spans both sides, from
    // -0.6 to 0.6, and stays out of that. It runs at z 0.04, midway between the front and the back
    // wheels.
    return tray.Up(kTiers[0]) + tray.Up(kTiers[1]) + back +
           (post + wheel.Move(0.6f, 0.18f, -0.12f) + wheel.Move(0.6f, 0.18f, 0.2f)).MirrorX() +
           Rod({-0.6f, 0.18f, 0.04f}, {0.6f, 0.18f, 0.04f}, 0.025f).Paint(kBiscuit) +
           Awning(kWidth + 0.06f, 0.3f, kRose, kSnow, 9).Move(0, kTop + 0.16f, 0.22f);
}

/// A calm ground behind the bottle, against which the potions and their stream stand out.
Shape Niche() {
    // The arch's curve has a radius of 0.8 and its centre at 2.45 - 0.8 = 1.65, which is why rays
    // and stars are lifted by 1.65 after their turning. The rays, 0.76 long, stay within the
    // curve; the stars, at 0.92, sit outside the opening, from -90 to 90 degrees in steps of 22.5.
    const Outline arch = outline::Arch(1.6f, 2.45f, 12);
    const Shape rays = Flat({{0, 0}, {0.1f, 0.76f}, {-0.1f, 0.76f}})
                           .Gradient(kSnow.WithAlpha(0.3f), Mix(kSand, kPeach, 0.2f).WithAlpha(0.3f))
                           .Rosette(12)
                           .Move(0, 1.65f, -0.01f);
    const Shape star = PlumpStar(0.07f, kButter).Move(0, 0.92f, -0.1f);
    return (Flat(arch).Gradient(Mix(kPeach, kBlush, 0.4f).WithAlpha(0.3f), kSand.WithAlpha(0.3f)) + rays +
            Frame(arch, 0.22f, 0.09f).Paint(kViolet) + Frame(arch, 0.05f, 0.12f).Paint(kGold) +
            Many(9, [&](int i) { return star.TurnZ(22.5f * static_cast<float>(i) - 90).Up(1.65f); }))
        .Move(0, 0, -0.17f);
}

Shape Kitchen() {
    // Brings the things forward from the wall, so that they stand on the board and not in the
    // wall.
    const auto onShelf = [](const Shape& things, float width) {
        return WallShelf(width, kWood) + things.Move(0, 0, -0.18f);
    };
    const Shape studyShelf = onShelf(BookRow(0.7f, 3).Move(-0.35f, 0, 0) + Owl().Move(0.5f, 0, 0), 1.5f);
    const Shape gardenShelf =
        onShelf(PottedFern(kRose).Scale(0.5f).Move(-0.45f, 0, 0) + Mushroom().Move(0.05f, 0, 0) +
                    Crystals(kMint, 4).Scale(0.6f).Move(0.5f, 0, 0),
                1.5f);
    // Four bunches at -0.6, -0.2, 0.2 and 0.6 along the rod, each taking its own colour, so the
    // list of colours must have at least four.
    const Shape herbs =
        Tube({{-0.8f, 0, -0.1f}, {0.8f, 0, -0.1f}}, 0.03f).Paint(kWood) + Many(4, [](int i) {
            return HerbBunch(kCandyColors[i]).Move(0.4f * static_cast<float>(i) - 0.6f, 0, -0.13f);
        });
    // Places on the wall count from the room's middle at x -0.84. The niche at 0.45 is thus at
    // -0.39, slightly to the right of the stand at -0.5: the camera looks from -0.84, and its line
    // past the stand meets the wall about there. Moving the stand or the camera means moving the
    // niche.
    return StoneWall(Mix(kLilac, kViolet, 0.18f)) + PlankFloor(Mix(kBiscuit, kWood, 0.35f)) +
           OnWall(NightWindow(0.58f), -2.2f, 1.95f) + OnWall(Niche(), 0.45f) +
           OnWall(studyShelf, 2.1f, 0.95f) + OnWall(Bookcase(1.25f, 4, kWood, 11), -3.95f) +
           OnWall(Bookcase(1.25f, 4, kWood, 31), 5.2f) + OnWall(gardenShelf, -2.05f, 0.45f) +
           OnWall(gardenShelf, 3.65f, 1.6f) + OnWall(herbs, 3.65f, 2.75f) + OnWall(herbs, -5.7f, 2.3f) +
           OnWall(Broom().TurnZ(-9).Move(0, 0, -0.25f), -5.1f) + OnWall(NightWindow(0.5f), 6.7f, 1.9f) +
           Many(6, [](int swag) {
               // Garlands 2 wide with their middles at -5, -3 and so on up to 5, so they join end
               // to end from -6 to 6.
               return OnWall(StarGarland({-1, 0, -0.2f}, {1, 0, -0.2f}, 6), 2 * static_cast<float>(swag) - 5,
                             3.35f);
           });
}

Shape RoomShape() {
    // Used twice, on the pile of books and on the floor. The halos for both are placed by hand in
    // AddAtmosphere and must be moved along.
    const Shape candles = Candle(0.3f) + Candle(0.2f, kBlush).Move(0.13f, 0, -0.06f) +
                          Candle(0.13f, kMint).Move(-0.1f, 0, -0.1f);
    // The ring of stars gets the same stretch and the same shift as the rug, so that it keeps to
    // the rug's oval. It lies 0.013 higher, so as not to flicker against it.
    const Shape things =
        RoundRug(1.75f, {kCream, kTeal, kButter, kMint}).Scale(1.15f, 1, 0.85f).Move(-0.1f, 0, 0.75f) +
        PottedFern(kPeach).Move(-3.5f, 0, 0.2f) + Crystals(kRose, 1).Scale(1.2f).Move(3.05f, 0, 1.2f) +
        (BookPile(4, 2) + candles.Up(0.44f)).Move(-3.6f, 0, 1.5f) + candles.Move(2, 0, 0.5f) +
        Crystals(kSky, 5).Move(-4.3f, 0, 1) +
        Flat(outline::Star(0.13f))
            .TurnX(90)
            .Paint(kCream)
            .Up(0.013f)
            .Ring(14, 1.15f)
            .Scale(1.15f, 1, 0.85f)
            .Move(-0.1f, 0, 0.75f);
    // Wall, stand and cauldron have the floor's height in their places already; the loose things
    // are built from y 0 and are lifted here.
    return Kitchen().Move(kWallFoot) + things.Up(kFloor) + Stand().Move(kStandFoot) +
           Cauldron(kLime).Scale(1.15f).Move(kCauldronPlace);
}

void AddAtmosphere(SceneNode* art) {
    AddEffect(*AddNode(art, "Brew", kCauldronPlace + kUp * 0.9f),
              {Rising(Motif::Bubble, 0.3f, 0.9f, 5, 0.17f, {kLime, kMint, kSnow})});
    AddHalo(art, kCauldronPlace + Vector3(0, 1, 0.55f), 0.9f, kLime);
    AddHalo(art, {-3.6f, kFloor + 0.75f, 1.65f}, 0.6f, kButter);
    AddHalo(art, {2, kFloor + 0.33f, 0.6f}, 0.4f, kButter);
    AddEffect(*AddNode(art, "Fireflies", {kMiddleX, 2.4f, 2.2f}),
              {Drifting(Motif::Twinkle, {8, 2.4f, 1}, 3, 0.09f, kGoldenColors)});
    AddShape(
        art, "Shadows",
        (ShadowSpot(0.6f, 0.55f).Move(kStandFoot) + ShadowSpot(0.85f, 0.75f).Move(kCauldronPlace)).Up(0.012f),
        "BlobShadow");
}

// Switches off the start on waking in every layer, so the effect stays still until it is played.
// The layers come by value, which lets them be changed here without touching the caller's.
void AddResultEffect(SceneNode* stand, std::string name, std::vector<ParticleSettings> layers) {
    for (ParticleSettings& layer : layers) layer.PlaysOnWake = false;
    AddEffect(*AddNode(stand, std::move(name)), layers);
}

void AddStand(SceneNode* part, SceneNode* art) {
    // The bottle's middle when it stands on the stand, at 0.788 + 0.5 + 0.55 = 1.838. PotionPos is
    // put there in the part's own frame, and so the place is turned; its children's places count
    // from this middle.
    const Vector3 middle = kStandFoot + kUp * (kStandHeight + kBottleMiddle);
    const Vector3 mouth = kUp * (kBottleHeight - kBottleMiddle);
    SceneNode* stand = AddNode(part, "PotionPos", Turned(middle));
    // All bottles share one mouth and all potions one pouring place, but each number gets a node
    // of its own, to be found by name.
    for (int bottle = 1; bottle <= P001GameBox::kItemCount; ++bottle)
        AddNode(stand, fmt::format("RightPos_0{}", bottle), mouth);
    for (int potion = 1; potion <= PotionRecipe::kPotionCount; ++potion) {
        const Color color = PotionColor(potion);
        // The offset is written in the turned frame, 0.38 to the left of the mouth and 0.3 above
        // it, and is turned because its parent is in the part's frame.
        AddNode(stand, fmt::format("PourPos_0{}", potion), mouth + Turned({-0.38f, 0.3f, -0.12f}),
                {0, 180, 0});
        AddResultEffect(
            stand, fmt::format("Potion_RightParticle_0{}", potion),
            {Shower(Motif::Star, 26, 0.7f, 0.17f, {color, kGold, kButter}),
             Burst(Motif::Heart, 9, 0.6f, 0.17f, {kRose, color}), Swell(Motif::Ring, 1.5f, kButter)});
        ParticleSettings smoke =
            Burst(Motif::Puff, 24, 0.45f, 0.6f, {Mix(kStone, kPlum, 0.2f), Mix(kStone, kPlum, 0.4f), kStone});
        smoke.Shape = EmitterShape::Sphere(0.3f);
        // Negative gravity lets the smoke rise, whereas the potions' stream, with 7, falls.
        smoke.Gravity = -1.5f;
        smoke.Lifetime = {1, 1.6f};
        AddResultEffect(stand, fmt::format("Potion_WrongParticle_0{}", potion), {smoke});
    }

    SceneNode* vacancy = AddSignboard(art, "EmptyStand", middle);
    AddQuestion(vacancy, {0, -40});
    // The number of children is taken here, after all the fixed ones have been added, and serves
    // as the mark of an empty stand. A bottle hung under it raises the count and hides the sign. A
    // fixed child added later would hide it for good.
    HintWhile(vacancy, [stand, bare = stand->ChildCount()] { return stand->ChildCount() == bare; });
}

/// Its origin is its middle, about which it tilts.
void AddPotion(SceneNode* shelf, int number) {
    // The model is lowered by half this height, which puts the origin in its middle. The same half
    // is added to the tray's height, so that the foot still stands on the tray.
    const float height = kPotionHeight * kPotionSize;
    // Four to a tray. Number 6, for instance, is second in its row: x is (1 - 1.5) * 0.425 =
    // -0.2125, on the lower tray.
    const Vector3 place((static_cast<float>((number - 1) % 4) - 1.5f) * kPotionSpacing,
                        kTiers[number <= 4 ? 1 : 0] + height / 2, -0.03f);
    SceneNode* potion = AddShape(shelf, fmt::format("PR_Potion_0{}", number),
                                 Potion(number).Scale(kPotionSize).Up(-height / 2));
    // The shelf is in the part's own frame, so both the place and the facing have to be turned
    // round.
    Place(potion, Turned(kTrolleyFoot + place), 180);
    AddBox(potion, {kPotionSpacing, 0.64f, 0.2f});

    ParticleSettings stream = Motes(Motif::Drop, 0.13f, {PotionColor(number), Lighter(PotionColor(number))});
    stream.Rate = 110;
    stream.Shape = EmitterShape::Cone(7, 0.01f);
    stream.Speed = {0.5f, 0.6f};
    stream.Lifetime = 0.42f;
    stream.Gravity = 7;
    stream.SizeOverLife = {{0, 0.5f}, {0.3f, 1}};
    stream.ColorOverLife = {};
    // The stream starts at the potion's top and, being its child, tilts with it.
    AddEffect(*AddNode(potion, "Water_01", kUp * (height / 2)), {stream});
}

/// It waits off to the left until the rules roll it in.
void AddShelf(SceneNode* part, SceneNode* art) {
    SceneNode* shelf = AddNode(part, "Popup", Turned({-4.6f, 0, 0}));
    // A wide box that stands nearer to the viewer than the potions. Its being enabled is also what
    // tells the hint below that pouring has begun.
    const Collider* shield =
        AddBox(shelf, {4.4f, 2.6f, 0.1f}, Turned(kTrolleyFoot + Vector3(0.6f, 1, -0.4f)));
    AddBlobShadow(Place(AddShape(shelf, "Trolley", Trolley()), Turned(kTrolleyFoot + kUp * 0.012f), 180),
                  1.25f, 0.5f);
    for (int number = 1; number <= PotionRecipe::kPotionCount; ++number) AddPotion(shelf, number);
    AddSheet(art, kDragSurfaceName, {kMiddleX, 2, 0.7f});

    // The hand shows the way until a potion has first been poured.
    SceneNode* recipe = AddNode(art, "FormulaContainer", kStandFoot + kUp * kStandHeight);
    AddEffect(*recipe, {Rising(Motif::Twinkle, 0.38f, 0.7f, 7, 0.12f, kGoldenColors)});
    AddHalo(recipe, {0, 0.45f, 0.35f}, 0.95f, Lighter(kButter, 0.4f));
    SceneNode* hint = AddSignboard(recipe, "PourHint", {0, 0, -0.45f});
    // Asks for the recipe anew at each call, since the potion's place on the screen changes as the
    // shelf rolls in. The formula must not be empty, and its first entry must be the name of a
    // child of the shelf. If the point does not fall on the signboard, the hand starts from the
    // board's origin.
    const auto findFirstPotion = [shelf, hint] {
        const SceneNode* potion =
            shelf->FindChild(GameManager::Instance().Pbase->Node()->Get<PotionRecipe>()->Formula().front());
        return TouchDispatcher::PointOn(*hint, Camera::Main()->WorldToScreen(potion->Position()))
            .value_or(Vector2());
    };
    AddSlidingHand(hint, findFirstPotion, {0, 110});
    // A latch: once the shield has been seen enabled, the flag stays set and the hint does not
    // return, even when the shield is off again. The flag lives in the lambda itself, which is why
    // it is mutable.
    HintWhile(hint, [shield, hasPoured = false]() mutable {
        hasPoured = hasPoured || shield->IsEnabled();
        return !hasPoured;
    });
}

// A second, closer look at the stand, with a tenth of the screen left free on each side. The mask
// at z -3 lies between the room's camera at -5.3 and the popup camera at -1.9, so it darkens the
// room's view but not the close one. Both start switched off.
void AddPopupView(SceneNode* art) {
    Camera* camera =
        AddSetCamera(art, "PopupCamera", kStandFoot + Vector3(0, 1.2f, -2.4f), kStandFoot + kUp * 0.9f, 36);
    camera->Depth = 0;
    camera->Viewport = {0.1f, 0.1f, 0.8f, 0.8f};
    camera->Node()->SetActive(false);
    SceneNode* mask =
        AddShape(art, "PopupMask", Flat(outline::Rectangle(8, 5)).Move(kMiddleX, 2, -3), "Unlit/Transparent");
    mask->Get<MeshRenderer>()->OwnMaterial()->SetMainColor(kPlum.WithAlpha(0.5f));
    mask->SetActive(false);
}

}  // namespace

const Backdrop kPotionRoom{"Meshes/P001/PotionRoom", RoomShape};

// The stand and the shelf need both frames: their nodes go into the part's own, and signs, drag
// surface and effects into the turned one.
SceneNode* AddPotionRoom() {
    SceneNode* part = AddNode(nullptr, "Part02", kRoomPlace);
    SceneNode* art = AddTurnedFrame(part, "Kitchen");
    Illuminate(art, true);
    AddSetCamera(art, "Camera", {kMiddleX, 2.6f, -5.3f}, {kMiddleX, 1.9f, 0.5f}, 36);
    AddViewpoint(art, "CamStart", {kMiddleX, 2.3f, -4.65f}, {kMiddleX, 2, 0.5f});
    AddBackdrop(art, kPotionRoom);
    AddAtmosphere(art);
    AddStand(part, art);
    AddShelf(part, art);
    AddPopupView(art);
    return part;
}

// Makes bottles and potions available by name, apart from the room. The number is captured by
// value, since the builders may run long after the loop.
void RegisterGlassware() {
    for (int number = 1; number <= P001GameBox::kItemCount; ++number) {
        Resources::RegisterTemplate(
            fmt::format("{}Potion_0{}", puzzle::kItemFolder, number), [number](SceneNode& root) {
                // Lowered so that the origin is the bottle's middle. Put at the origin of
                // PotionPos, which is as high above the stand, the bottle then has its foot on the
                // stand.
                AddShape(&root, "Model", Bottle(number).Up(-kBottleMiddle));
                AddEffect(root, {Burst(Motif::Twinkle, 10, 0.7f, 0.2f, kGoldenColors)});
            });
    }
    // These differ from the trolley's potions: smaller, at 0.95 instead of 1.15, and with the
    // origin close to the foot instead of in the middle.
    for (int number = 1; number <= PotionRecipe::kPotionCount; ++number) {
        Resources::RegisterTemplate(
            fmt::format("{}PR_Potion_0{}", puzzle::kItemFolder, number),
            [number](SceneNode& root) { AddShape(&root, "Model", Potion(number).Scale(0.95f).Up(-0.02f)); });
    }
}

}  // namespace fw::content::castle
