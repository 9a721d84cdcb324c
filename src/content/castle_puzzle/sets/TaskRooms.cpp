// The two task rooms: an ice grotto with a mirror light, and a study with a broken globe.

#include "content/castle_puzzle/props/Chamber.h"
#include "content/castle_puzzle/props/Furnishings.h"
#include "content/castle_puzzle/sets/Sets.h"
#include "content/kit/Architecture.h"
#include "content/kit/Sparkles.h"
#include "content/kit/scenery/Land.h"
#include "core/GameLayers.h"
#include "core/animation/AniEventReceiver.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "games/castle_puzzle/tasks/GlobeTask.h"
#include "games/castle_puzzle/tasks/MirrorLightTask.h"

namespace fw::content::castle {
namespace {

// The roots "Part01" and "AniEventController" both stand here, so the pony's goals are in the same
// coordinates as the rooms. Moving one root without the other would bring the pony in beside its
// room.
const Vector3 kRoomsPlace{2000, 0, 0};
constexpr float kWallZ = 3;
constexpr Color kIce = Color::Hex(0xBDEBFF);
// The icicles and the snowy ledge hang from this point, and the pilasters take their height and
// depth from it.
const Vector3 kIcicleRoot{0, 2.45f, 1.2f};
constexpr float kIcicleLength = 1.15f;
// Given in the part's coordinates. The second camera, the loose pieces, the sheets and the pony's
// second goal are reckoned from it, and its x also places the study's scenery.
const Vector3 kGlobePlace{7.7f, 1.25f, 0};
constexpr float kGlobeRadius = 0.55f;

/// These rooms are seldom entered, so their furnishings are made only when they first show.
void AddRoom(SceneNode* task, Shape (*make)()) {
    // The child's name serves as the memory: the first call finds no "Room" and builds it, and
    // later calls find it and do nothing. Renaming that child elsewhere would have it built again.
    EachFrame(task, [task, make] {
        if (!task->FindChild("Room")) AddShape(task, "Room", make());
    });
}

Shape Icicle() {
    // The profile runs from the tip at -1.15 to the root at 0, so the origin is where the icicle
    // hangs. The length must stay above 0.7 for the points to keep their order from bottom to top.
    return Lathe({{0, -kIcicleLength}, {0.1f, -0.7f}, {0.14f, -0.62f}, {0.19f, -0.3f}, {0.27f, 0}}, 7)
        .Faceted()
        .Gradient(kSnow.WithAlpha(0.4f), kSky.WithAlpha(0.6f));
}

Shape Grotto() {
    const auto drift = [](int seed) {
        return Puffs({{{0, 0, 0}, 0.55f}, {{0.6f, -0.1f, 0}, 0.45f}, {{-0.55f, -0.12f, 0.1f}, 0.4f}})
            .Lumpy(0.05f, 0.6f, seed)
            .Paint(kSnow);
    };
    // Seven drifts, 0.7 apart from x = -2.1 to 2.1. The index is also the seed, so neighbours are
    // lumpy in different ways.
    const Shape ledge = Many(7, [&](int i) {
        return drift(i).Scale(0.7f, 0.45f, 0.7f).Move(0.7f * static_cast<float>(i - 3), 0, 0);
    });
    // Built for the right side only; MirrorX adds the left one below.
    const Shape side = Pilaster(kIcicleRoot.y, kIce).Scale(1.3f, 1, 1.3f).Move(2.3f, 0, kIcicleRoot.z) +
                       drift(9).Move(3.1f, 0, 0.9f) + Crystals(kSky, 1).Scale(1.9f).Move(3.5f, 0, 1.6f) +
                       Crystals(kLilac, 2).Move(2.5f, 0, 0.2f) + drift(4).Scale(0.7f).Move(1.3f, 0, 2.4f);
    return (StoneWall(Mix(kCornflower, kLilac, 0.3f)) + ChequeredFloor(kSnow, kIce) +
            OnWall(NightWindow(0.5f), 3.7f, 2.1f).MirrorX())
               .Move(0, 0, kWallZ) +
           ledge.Move(kIcicleRoot).Up(0.1f) + side.MirrorX();
}

// The nodes form a chain: the stand holds the gimbal, the gimbal holds the mirror, and the mirror
// holds the beam and its marker. Turning the mirror therefore swings the beam and leaves the stand
// still.
void AddMirrorLight(SceneNode* task) {
    const Shape foot =
        Lathe({{0.3f, -0.5f}, {0.27f, -0.44f}, {0.07f, -0.38f}, {0.05f, -0.25f}}).Paint(kViolet) +
        Tube(path::Arc(0.27f, 180, 360), 0.03f).Paint(kViolet);
    SceneNode* stand = AddShape(task, "Condenser", foot);
    AddBox(stand, {0.8f, 0.9f, 0.6f}, kUp * -0.1f);
    // Upside down, the mirror turns the way that the finger goes.
    const Shape sun =
        Sphere(0.16f).Paint(kButter.WithAlpha(0.2f)) +
        (Torus(0.19f, 0.03f, 16).TurnX(90) + Cone(0.045f, 0.1f, 4).Up(0.2f).Rosette(10)).Paint(kGold);
    SceneNode* mirror = AddShape(AddNode(stand, "Gimbal", kZero, {0, 0, 180}), "Guangqiu", sun);
    // This angle is read inside the gimbal's half turn, so the beam tilts the opposite way to what
    // the same angle would do on the stand.
    mirror->SetLocalEuler({8, 0, 0});
    // One unit along the beam's axis, so the line from the mirror to this node gives the beam's
    // direction.
    AddNode(mirror, "PR_MirrorLight", kForward);
    AddShape(
        mirror, "Beam",
        Cone(0.09f, 4.6f, kLow, 0.13f).Gradient(kButter.WithAlpha(0.85f), kButter.WithAlpha(0.35f)).TurnX(90),
        "Unlit/Transparent");
}

void AddGrotto(SceneNode* part) {
    AddSetCamera(part, "Camera01", {0.5f, 1.5f, -5.2f}, {0.05f, 1.22f, 0}, 42);
    SceneNode* task = AddNode(part, "Task01");
    AddRoom(task, Grotto);
    AddSheet(task, "GrottoWall", kForward * kWallZ);
    AddMirrorLight(task);
    // The row is centred on number 2: numbers 1, 2 and 3 hang at x = -1.15, 0 and 1.15. Another
    // count would need another middle.
    for (int number = 1; number <= MirrorLightTask::kIcicleCount; ++number) {
        SceneNode* icicle = AddModel(task, fmt::format("PR_Icicle_0{}", number), "Puzzle/Icicle", Icicle);
        // The model hangs below its origin, so the box is lowered by half its length and covers y
        // = 1.3 to 2.45.
        AddBox(Place(icicle, kIcicleRoot + kRight * (1.15f * static_cast<float>(number - 2))),
               {0.6f, kIcicleLength, 0.4f}, kUp * (-kIcicleLength / 2));
    }
    AddEffect(*AddNode(task, "Snow", {0, 1.8f, 1}), {Drifting(Motif::Twinkle, {7, 3, 2}, 7, 0.08f, {kSnow})});
}

Shape Study() {
    const Shape window = DayWindow(1.1f, 1.5f).Up(1) + Drapes(1.1f, 2.55f, kViolet).Up(0.15f);
    const Shape room = PaperedWall(Mix(kMint, kCream, 0.4f), kTeal) + PlankFloor(kBiscuit) +
                       OnWall(Bookcase(1.3f, 4, kWood, 5), 3.9f) +
                       OnWall(Bookcase(1.3f, 4, kWood, 15), -3.9f) + OnWall(window, 2) + OnWall(window, -2);
    // The top edge is made to meet the globe. It lies at 0.74, which is 0.51 below the globe's
    // middle, where a ball of radius 0.55 is about 0.206 wide, against the edge's 0.2.
    const Shape stand = Lathe({{0.45f, 0},
                               {0.42f, 0.08f},
                               {0.12f, 0.16f},
                               {0.07f, 0.4f},
                               {0.13f, 0.5f},
                               {0.07f, 0.6f},
                               {0.2f, 0.74f}},
                              16);
    // The spray waits behind the plant.
    const Shape things = stand.Paint(kGold) + RoundRug(1.7f, {kCream, kRose, kButter, kBlush}) +
                         PottedFern(kRose).Scale(1.35f).Move(2.15f, 0, -0.55f);
    // The study is modelled round x = 0 and then moved sideways as a whole, which keeps the stand
    // under the globe.
    return (room.Move(0, 0, kWallZ) + things).Move(kGlobePlace.x, 0, 0);
}

/// A cushion of that figure, bent onto a sphere whose middle lies `radius` behind the origin.
Shape Patch(const Outline& figure, float depth, float radius) {
    // The direction comes from x and y, and the distance from the middle is radius - z, so a point
    // raised towards -z stays raised off the ball. With radius 0.55, the point (0.55, 0, 0) lands
    // 45 degrees round, at about (0.39, 0, 0.16), and the origin stays where it is.
    return Puffy(figure, depth, 3).Warp([radius](const Vector3& at) {
        return Normalized(Vector3(at.x, at.y, -radius)) * (radius - at.z) + kForward * radius;
    });
}

/// Blots at these longitudes and latitudes.
Shape Blots(const std::vector<Vector2>& places, float size, float radius) {
    // The move brings the sphere's middle to the origin, so that the turns slide the blot over its
    // surface. Latitude must come before longitude: tilting last would swing a blot at the side
    // about the wrong axis.
    return Many(static_cast<int>(places.size()), [&](int i) {
        return Patch(Puddle(size, 0.8f * size, i, 20), 0.04f, radius)
            .Move(0, 0, -radius)
            .TurnX(places[i].y)
            .TurnY(places[i].x);
    });
}

// The caps and lands are sized by the radius, so a larger globe shows the same map. At latitude 90
// or -90 the longitude merely spins the cap.
Shape Globe(float radius) {
    return Sphere(radius, 28).Paint(kWater) + Blots({{0, 90}, {0, -90}}, 0.8f * radius, radius).Paint(kSnow) +
           Blots({{45, 24}, {135, -20}, {225, 22}, {315, -22}, {350, 46}, {170, 46}, {80, -44}, {255, -44}},
                 radius, radius)
               .Paint(kGrass);
}

// The stains are bent onto a slightly larger sphere, so that they lie over the land and don't
// flicker against it.
Shape DirtyGlobe() {
    return Globe(kGlobeRadius).Tint(Mix(kStone, kSand, 0.4f)) +
           Blots({{40, -18}, {100, 40}, {140, 16}, {205, -34}, {290, 38}, {320, 8}, {0, -40}}, 0.22f,
                 kGlobeRadius + 0.015f)
               .Paint(kCocoa);
}

// Numbers run from 1 to 4: heart, star, scallop, square. The array is read without a check, so
// kPieceCount must not exceed its four figures.
Shape GlobePiece(int number, float depth) {
    const std::array figures{outline::Heart(0.42f), outline::Star(0.24f), outline::Scallop(0.21f, 6, 0.07f),
                             outline::Rectangle(0.33f, 0.33f, 0.07f)};
    return Patch(figures[number - 1], depth, kGlobeRadius);
}

void AddGlobe(SceneNode* task) {
    SceneNode* globe = Place(AddShape(task, "PR_Globe", DirtyGlobe()), kGlobePlace);
    globe->Add<SphereCollider>()->SetRadius(kGlobeRadius);
    // This cleaner globe is 0.07 larger, so it encloses the dirty surface when shown. As a child
    // it turns with the dirty one.
    AddEffect(*AddShape(globe, "PR_GlobBlot", Globe(kGlobeRadius + 0.07f)),
              {Glitter(kGlobeRadius + 0.3f, 12, 0.2f)});
    SceneNode* pieces = AddNode(task, "Pieces", kGlobePlace);
    for (int number = 1; number <= GlobeTask::kPieceCount; ++number) {
        const std::string name = fmt::format("PR_GlobePiece_0{}", number);
        // The sockets stand a quarter turn apart round the equator: number 2 is at the back, and
        // number 4, at 360 degrees, faces the camera.
        const float heading = 90 * static_cast<float>(number);
        SceneNode* socket = AddShape(globe, name, GlobePiece(number, 0.02f).Paint(kPlum));
        Place(socket, FromEuler(0, heading, 0) * kForward * -(kGlobeRadius + 0.015f), heading)
            ->Add<SphereCollider>()
            ->SetRadius(0.2f);

        // A loose piece has the same name as its socket but another parent, and the same figure,
        // only thicker. A lookup by name must therefore start from "Pieces" or from the globe.
        SceneNode* piece = AddShape(
            pieces, name,
            GlobePiece(number, 0.1f).Paint(std::array{kRose, kGold, kCherry, kTangerine}[number - 1]));
        // Numbers 1 and 2 wait on the left, 3 and 4 on the right, with the odd ones above.
        AddBox(Place(piece, {number <= 2 ? -1.05f : 1.05f, number % 2 == 0 ? 0.2f : 0.75f, -0.2f}),
               {0.5f, 0.5f, 0.1f});
    }
    // In front of the globe, with its collider off at first, so that it doesn't catch rays meant
    // for what lies behind it.
    AddSheet(task, "PlanePoint", kGlobePlace - kForward * (kGlobeRadius + 0.35f))
        ->Get<Collider>()
        ->SetEnabled(false);
    // Within the globe's depth: a ray from the camera meets the globe or a loose piece before this
    // sheet.
    AddSheet(task, "MaskCollider", kGlobePlace - kForward * 0.1f);
    AddSheet(task, kDragSurfaceName, kGlobePlace + kForward * (kGlobeRadius + 0.2f));
}

/// It sprays towards its own -z.
void AddSpray(SceneNode* task) {
    const Shape can = Capsule(0.14f, 0.5f).Stripes({kRose, kSnow}, 5).Up(-0.4f) +
                      (Cylinder(0.06f, 0.12f, kLow, 0.02f).Up(0.08f) +
                       Cone(0.025f, 0.17f, kLow, 0.05f).TurnX(-90).Up(0.16f))
                          .Paint(kGold) +
                      Ellipsoid({0.07f, 0.07f, 0.1f}).Paint(kViolet).Move(0, 0.16f, 0.15f);
    SceneNode* spray = Place(AddShape(task, "PR_Spray", can), kZero, 90);
    AddBox(spray, {0.4f, 0.8f, 0.45f}, kUp * -0.08f);
    // At the height of "headPoint", so the line between the two is the line of the spray.
    AddNode(spray, "tailPoint", kUp * 0.16f);
    // The mist is made to rise, and "headPoint" is turned by -90 degrees to lay that upward stream
    // along -z, out of the nozzle. It stays silent until it is played.
    ParticleSettings mist = Rising(Motif::Bubble, 0.02f, 1.8f, 70, 0.17f, {kSnow, kSky, kBlush});
    mist.Lifetime = {0.4f, 0.6f};
    mist.Shape = EmitterShape::Cone(55);
    mist.PlaysOnWake = false;
    AddEffect(*AddNode(spray, "headPoint", {0, 0.16f, -0.18f}, {-90, 0, 0}), {mist});
}

/// The pony hangs to the left of its controller, which the clips carry to the task's room.
void AddPonyController() {
    constexpr float kEntranceTime = 2;
    SceneNode* root = AddNode(nullptr, "AniEventController", kRoomsPlace);
    // Both the controller's waiting place and the offset from which a clip starts.
    const Vector3 wings(-4, 0.8f, 0);
    SceneNode* controller = AddNode(AddNode(root, "Tasks"), "PonyController", wings);
    controller->Add<AniEventReceiver>();
    auto* clips = controller->Add<ClipPlayer>();
    for (const auto& [task, goal] :
         {std::pair{1, Vector3(0.35f, 0, 0.9f)}, {2, Vector3(kGlobePlace.x + 0.15f, 0, 1.7f)}}) {
        auto clip = MakeRef<AnimationClip>(kEntranceTime);
        // The empty path means the controller itself. For task 1 it goes from (-3.65, 0.8, 0.9) to
        // (0.35, 0, 0.9) in two seconds, and the event reaches the receiver on the same node as
        // the clip ends.
        clip->Position("", Keys<Vector3>{{0, goal + wings}, {kEntranceTime, goal, Ease::OutQuad}})
            .SendAt(kEntranceTime, {"AER_Finish"});
        clips->AddClip(fmt::format("P001_Part01_Pony_{}", task), clip);
    }
}

/// It ends by itself unless it is played again and again.
std::vector<ParticleSettings> Brief(ParticleSettings settings) {
    settings.Looping = false;
    settings.Duration = 0.3f;
    return {settings};
}

}  // namespace

// The caller gets "Part01" alone; the pony's controller is a root of its own. What the tasks
// handle is made at once, and only the scenery waits for AddRoom.
SceneNode* AddTaskRooms() {
    SceneNode* part = AddNode(nullptr, "Part01", kRoomsPlace);
    Illuminate(part, true);
    AddGrotto(part);

    AddSetCamera(part, "Camera02", kGlobePlace + Vector3(0, 0.35f, -4.7f), kGlobePlace, 38);
    SceneNode* study = AddNode(part, "Task02");
    AddRoom(study, Study);
    AddGlobe(study);
    AddSpray(study);
    AddPonyController();
    return part;
}

void RegisterTaskEffects() {
    RegisterEffect("DropWater", [] {
        // The lifetime of 0.9 outlasts the 0.3 seconds that Brief sets as the duration, so drops
        // are still falling after the last has left.
        ParticleSettings drops = Rising(Motif::Drop, 0.12f, 0.1f, 14, 0.11f, {kWater, kSnow});
        drops.Gravity = 4;
        drops.Lifetime = 0.9f;
        return Brief(drops);
    });
    RegisterEffect("Steam",
                   [] { return Brief(Rising(Motif::Puff, 0.15f, 0.7f, 10, 0.3f, {kSnow.WithAlpha(0.7f)})); });
    RegisterEffect("Globe", [] {
        return std::vector{Burst(Motif::Star, 28, 1.5f, 0.2f, kCandyColors),
                           Swell(Motif::Ring, 2.6f, kButter)};
    });
}

}  // namespace fw::content::castle
