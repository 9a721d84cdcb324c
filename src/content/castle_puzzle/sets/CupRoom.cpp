// The treasure library, where three chests stand on a round table.

#include "content/castle_puzzle/props/Chamber.h"
#include "content/castle_puzzle/props/Furnishings.h"
#include "content/castle_puzzle/props/Treasure.h"
#include "content/castle_puzzle/sets/Sets.h"
#include "content/kit/Architecture.h"
#include "content/kit/Sparkles.h"
#include "core/animation/Entity.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "games/castle_puzzle/cups/CupsAndKeys.h"

namespace fw::content::castle {
namespace {

// The rooms are thousands of units apart, so that none comes into another's view. The place of the
// cups is given in world coordinates and is turned into the room's by subtracting this.
const Vector3 kRoomPlace{6000, 0, 0};
/// Where the middle of the far wall meets the floor.
const Vector3 kWallFoot{0, 0.16f, 4.2f};
// The middle of the table's surface. Book, locked chest and the table's shadow are placed from it.
const Vector3 kTableTop{0, 0.82f, -0.48f};
const Vector2 kTableRadii{1.95f, 1.22f};
// The chests stand at x -1, 0 and 1. Their touch boxes are 0.92 wide, so at this spacing they stay
// 0.08 apart; a smaller one would soon make them overlap.
constexpr float kCupSpacing = 1;
// The candelabra, its halo of light and its shadow all go by this place, and the halo by the
// candles' height too. The left one is its mirror image.
const Vector3 kCandelabraPlace{2.35f, kWallFoot.y, 1.5f};
constexpr float kCandleHeight = 1.6f;

// Modelled as a round table of radius 1 and then stretched to the oval, so the radii up to the
// scaling are shares of the table's. The golden rim is added after it in true size, or its tube
// would be squashed as well.
Shape Table() {
    const Vector3 oval(kTableRadii.x, 1, kTableRadii.y);
    const Color cloth = Mix(kViolet, kLilac, 0.35f);
    // At v 1 the skirt meets the table's edge, at radius 1 and height 0; at v 0 is the hem, 0.62
    // lower, where the radius swings between 1.02 and 1.08. The folds thus grow from nothing
    // towards the hem. Going round in 96 steps gives each of the 24 folds four points, at sine
    // values 0, 1, 0 and -1; with fewer the folds would lose their shape.
    const Shape skirt = Surface(96, 2, [](float u, float v) {
        const float radius = 1 + (1 - v) * (0.05f + 0.03f * std::sin(u * 24 * kTau));
        return Vector3(radius * std::sin(u * kTau), -0.62f * (1 - v), -radius * std::cos(u * kTau));
    });
    // The lace lies on the cloth and the middle on the lace, so each shows only as a band.
    constexpr float kLaceRadius = 0.9f, kLaceDepth = 0.035f, kMiddleRadius = 0.8f, kOverlap = 0.02f;
    // Each ring reaches 0.02 under the next one, so that no gap opens between them: the cloth goes
    // in to 0.9 - 0.035 - 0.02 = 0.845, inside the lace's notches at 0.865, and the lace goes in
    // to 0.78 under the middle's 0.8. The steps of 0.001 in height keep them from flickering.
    const Shape top =
        Band(outline::Circle(1, 48), kLaceRadius - kLaceDepth - kOverlap).TurnX(90).Paint(cloth) +
        Band(outline::Scallop(kLaceRadius, 36, kLaceDepth, 4), kMiddleRadius - kOverlap)
            .TurnX(90)
            .Paint(kCream)
            .Up(0.001f) +
        Disc(kMiddleRadius, 48)
            .Paint([=](const Vector3& at) { return Mix(Lighter(kLilac, 0.2f), cloth, glm::length(at)); })
            .Up(0.002f);
    // One eyelet for each of the 36 scallops. At 0.85 they fall on the band of lace that stays
    // visible, from 0.8 to 0.865, and they lie 0.001 above it.
    const Shape eyelets = Flat(outline::Circle(0.011f, 6)).TurnX(90).Paint(cloth).Up(0.002f).Ring(36, 0.85f);
    return ((skirt.Gradient(Darker(cloth), cloth) + top + eyelets +
             Valance(1.03f, 0.17f, {kRose, kBerry}, 40))
                .Scale(oval) +
            Loop(path::Of(outline::Oval(2 * oval.x + 0.04f, 2 * oval.z + 0.04f, 48)), 0.028f, 5)
                .TurnX(90)
                .Paint(kGold))
        .Move(kTableTop);
}

Shape Library() {
    const Shape window = DayWindow(1.15f, 1.3f).Up(0.95f) + Drapes(1.15f, 2.25f, kBerry).Up(0.15f);
    // The arch is 1.9 wide and 2 high, so its curve has its centre at 2 - 0.95 = 1.05. The stars
    // are moved out by 0.76, turned in steps of 30 degrees from -90 to 90, and only then lifted to
    // that centre.
    const Shape alcove =
        Flat(outline::Arch(1.9f, 2, 12)).Gradient(Lighter(kSky, 0.45f), kCornflower).Move(0, 0, -0.1f) +
        Frame(outline::Arch(1.9f, 2, 12), 0.13f, 0.12f).Paint(kGold).Move(0, 0, -0.1f) + Many(7, [](int i) {
            return PlumpStar(0.08f, kButter)
                .Move(0, 0.76f, -0.13f)
                .TurnZ(30 * static_cast<float>(i) - 90)
                .Up(1.05f);
        });
    Shape room = PaperedWall(Mix(kPeach, kButter, 0.25f), kRose) +
                 ChequeredFloor(kCream, Mix(kBlush, kPeach, 0.4f)) + OnWall(alcove, 0);
    // Each side is built from its own positions and not by mirroring, so that the two bookcases
    // can differ: their last argument is 13 on the left and 27 on the right.
    for (const int side : {-1, 1}) {
        const auto at = [side](float along) { return along * static_cast<float>(side); };
        room += OnWall(window, at(2.25f)) + OnWall(Pilaster(4, kCream), at(3.35f)) +
                OnWall(Bookcase(1.3f, 4, kWood, 20 + 7 * side), at(4.35f)) +
                OnWall(Pilaster(4, kCream), at(5.35f)) + OnWall(window, at(6.45f));
    }
    return room.Move(kWallFoot);
}

Shape RoomShape() {
    // These stand on a floor at y 0 and are lifted to the room's floor together. The library, the
    // table and the candelabra bring their own height and must stay out of that lift.
    const Shape things = CoinHeap(0.8f, 1).Move(-3.25f, 0, 1.4f) + CoinHeap(0.6f, 2).Move(3.1f, 0, 0.55f) +
                         CoinHeap(0.45f, 3).Move(-2.75f, 0, 0.2f) +
                         (BookPile(5, 4) + Owl().TurnY(15).Up(0.55f)).Scale(1.25f).Move(3.3f, 0, 1.9f) +
                         PottedFern(kTeal).Move(4.3f, 0, 1.2f).MirrorX() +
                         BookPile(3, 9).Move(-3.6f, 0, 0.1f) + Crystals(kRose, 2).Move(3.8f, 0, 0.2f) +
                         RoundRug(3, {kGold, kTeal, kCream, kMint}).Move(0, 0, 0.1f);
    return Library() + things.Up(kWallFoot.y) + Table() +
           Candelabra(kCandleHeight).Move(kCandelabraPlace).MirrorX();
}

void AddAtmosphere(SceneNode* part) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 flames(side * kCandelabraPlace.x, kCandelabraPlace.y + kCandleHeight,
                             kCandelabraPlace.z + 0.1f);
        AddHalo(part, flames, 0.7f, Lighter(kButter, 0.4f));
        AddEffect(*AddNode(part, "Gleam", {3.1f * side, 0.5f, 0.8f}), {Glitter(0.6f, 3, 0.2f)});
    }
    AddEffect(*AddNode(part, "Motes", {0, 1.8f, 2}),
              {Drifting(Motif::Glow, {8, 2, 2}, 4, 0.07f, kGoldenColors)});
    // Flat spots 0.012 above the floor, which keeps them from flickering against it. They are
    // placed by hand under the table, the candelabra and the pile of books with the owl, so they
    // have to be moved along with those.
    const Shape shadows = ShadowSpot(2.7f, 1.9f).Move(0, 0, kTableTop.z) +
                          ShadowSpot(0.4f, 0.4f).Move(kCandelabraPlace.x, 0, kCandelabraPlace.z).MirrorX() +
                          ShadowSpot(0.6f, 0.5f).Move(3.3f, 0, 1.9f);
    AddShape(part, "Shadows", shadows.Up(kWallFoot.y + 0.012f), "BlobShadow");
}

void AddBook(SceneNode* part) {
    // The cheer is turned back by the same angle, so that its shower falls upright although it
    // hangs on the tilted book.
    constexpr float kTilt = 62;
    SceneNode* book = AddShape(part, "Book", KeyBook());
    book->SetLocalPosition({0, kTableTop.y + 0.15f, -1.36f});
    book->SetLocalEuler({kTilt, 0, 0});
    AddBlobShadow(AddNode(part, "BookShadow", {0, kTableTop.y, -1.3f}), 0.95f, 0.36f);
    for (const int number : {1, 2}) {
        // The place where a key is to land, found by its name, BookPos01 or BookPos02. A key
        // counts as landed when it has become this node's child.
        const SceneNode* goal =
            AddNode(book, fmt::format("BookPos0{}", number), {number == 1 ? -0.33f : 0.33f, 0, -0.06f});
        // A page takes its key's colour, with a cheer, when the key lands on it.
        const Color color = number == 1 ? kBerry : kCornflower;
        // The page is the goal's neighbour under the book, not its child: as a child it would
        // itself raise the count that makes it appear, and so show from the start.
        SceneNode* page =
            AddShape(book, "FilledPage",
                     Flat(outline::Rectangle(0.58f, 0.33f, 0.04f)).Gradient(color, Lighter(color)));
        // A little behind the goal, so that the key lies before the page and is not hidden by it.
        page->SetLocalPosition(goal->LocalPosition() + kForward * 0.019f);
        // The second key is celebrated more than the first, with 50 pieces of confetti for 25.
        AddEffect(
            *AddNode(page, "Cheer", kZero, {-kTilt, 0, 0}),
            {Shower(Motif::Star, 16, 0.6f, 0.13f, kGoldenColors),
             Shower(Motif::Confetti, 25 * number, 0.6f * static_cast<float>(number), 0.09f, kCandyColors)});
        ShowWhile(page, [goal] { return goal->ChildCount() > 0; });

        // The keys hang on the room, not on the book, and start at scale zero, so they are not
        // seen until their scale is set.
        SceneNode* key = AddShape(part, fmt::format("PR_Key_0{}", number), Key(number));
        key->SetLocalScale(kZero);
        AddEffect(*key, {Glitter(0.13f, 7, 0.16f)});
    }
}

/// The lids start open, so that the key is seen going in.
void AddCups(SceneNode* part) {
    // The room is moved but not turned, so subtracting its place is enough to get from world to
    // room coordinates.
    const Vector3 middle = CupsAndKeys::kMiddlePlace - kRoomPlace;
    // Two nodes, one inside the other: the outer one holds the place and the scale of 0.92, and
    // the inner one carries the chests and starts without a turn of its own.
    SceneNode* pivot = AddNode(Place(AddNode(part, "CupPopup"), middle, 0, 0.92f), "CupRotateRoot");
    SceneNode* hint = AddSignboard(part, "GuessHint", middle + Vector3(0, 0, -0.4f));
    std::vector<Vector2> spots;
    // Ends up as the third chest's box, which then stands for all three. The hint relies on their
    // being switched on and off together.
    const Collider* touchable = nullptr;
    for (const int number : {1, 2, 3}) {
        const float x = static_cast<float>(number - 2) * kCupSpacing;
        SceneNode* cup = AddChest(pivot, fmt::format("Cup0{}", number), {x, 0, 0}, true);
        touchable = AddBox(cup, {0.92f, 0.95f, 0.6f}, {0, 0.4f, 0});
        cup->Add<DragObject>();
        cup->Add<Entity>();
        // The signboard has its own measure, 185 for one step between chests, so the question
        // marks stand at -185, 0 and 185. Each hopping spot of the hand lies 30 to the side of its
        // mark and at 62 instead of 108.
        AddQuestion(hint, {185 * x, 108}, 0.3f * x);
        spots.emplace_back(185 * x + 30, 62);
    }
    AddHoppingHand(hint, spots);
    HintWhile(hint, [touchable] { return touchable->IsEnabled(); });
}

/// For the artifact hall, which may bring it out.
void AddLockedChest(SceneNode* part) {
    SceneNode* chest =
        Place(AddChest(part, "LockedChest", kZero, false), kTableTop + kForward * 0.6f, 0, 1.7f);
    // The padlocks are children of the chest and grow with its scale of 1.7, so a box of 0.3 is
    // really about 0.51 wide.
    for (const int number : {1, 2}) {
        const Shape padlock = PlumpHeart(0.2f, number == 1 ? kRose : kSky) +
                              Keyhole(0.09f).Move(0, 0, -0.05f) +
                              Tube(path::Arc(0.05f, 0, 180), 0.014f).Paint(kSnow).Up(0.07f);
        SceneNode* lock = Place(AddShape(chest, fmt::format("Key0{}", number), padlock),
                                {number == 1 ? -0.24f : 0.24f, 0.26f, -0.28f});
        AddBox(lock, {0.3f, 0.3f, 0.1f});
    }
    auto* clips = chest->Add<ClipPlayer>();
    for (const bool opens : {true, false}) {
        auto clip = MakeRef<AnimationClip>(1.0f);
        // Opening runs from 0 to -30 degrees in 0.9 seconds. Closing reads the same curve
        // backwards: at time 0 it is at 0.9, fully open, and at 0.9 it is shut. Both hold still
        // for the last tenth of a second. The clip sets all three angles, so the 180 has to be
        // repeated to keep the lid facing its way.
        clip->Euler("Chest02_a02", [opens](float time) {
            return Vector3(-30 * SmoothStep(0, 0.9f, opens ? time : 0.9f - time), 180, 0);
        });
        clips->AddClip(opens ? "open" : "close", clip);
    }
    chest->Add<Entity>();
    // Built complete with its clips, but inactive until it is called for.
    chest->SetActive(false);
}

}  // namespace

const Backdrop kCupRoom{"Meshes/P001/CupRoom", RoomShape};

SceneNode* AddCupRoom() {
    // Unlike the castle and the kitchen, this room has no turned frame: its contents are placed
    // straight in the part's coordinates.
    SceneNode* part = AddNode(nullptr, "Part03", kRoomPlace);
    Illuminate(part, true);
    AddSetCamera(part, "Camera", {0, 2.95f, -4.1f}, {0, 1.3f, 0}, 38);
    AddBackdrop(part, kCupRoom);
    AddAtmosphere(part);
    AddBook(part);
    AddCups(part);
    AddLockedChest(part);
    return part;
}

}  // namespace fw::content::castle
