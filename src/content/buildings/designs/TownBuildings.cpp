/*
 * Builds eight town buildings, a function for each, and hands them out as a table of ids and
 * functions. A function shapes its parts around their own origins, moves them into place with
 * plain offsets and adds them to a Plot, with the front of the building towards negative z. The
 * depth given to OnFront or PlainWindows repeats that of the walls behind, so a change to one
 * number has to be made in the others too. Station, School and Observatory also pass one part to
 * Rocking with a pivot and an axis, which keeps it apart from the still geometry.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design Bakery() {
    // The buns share the offset of the shop window below, and the extra -0.04 in z brings them in
    // front of its glass.
    const Shape buns = Dome(0.15f, 0.2f, 6).Paint(kBiscuit).Row(3, kRight * 0.36f).Move(0, 0, -0.04f);
    const Shape front = (ShopWindow(1.25f, 0.7f) + buns).Move(0.6f, 0.45f, 0) +
                        Awning(1.55f, 0.45f, kRose).Move(0.6f, 1.62f, 0) +
                        Door(0.62f, 1.1f, kCocoa).Move(-0.8f, 0, 0);
    // The walls end at 1.8 and the roof at 1.8 + 1.1 = 2.9, so the doughnut, centred at 2.85,
    // stands up against the ridge. Smoke is added to the chimney before the move and so follows
    // it.
    const Shape shop = HippedHouse({2.9f, 1.8f, 2.2f}, 1.1f, Lighter(kPeach, 0.4f), kTeal) +
                       OnFront(front, 2.2f) + Doughnut(0.68f, kRose).TurnX(12).Move(0, 2.85f, -0.75f) +
                       (Chimney(0.36f, 0.9f, kCream) + Smoke().Up(1)).Move(1, 2.2f, 0.4f);
    // The profile is a list of radius and height from the ground up: a wide foot, a thin stem and
    // a top that closes at 0.48, which is where the swirl starts.
    const Shape table =
        Lathe({{0.2f, 0}, {0.05f, 0.1f}, {0.05f, 0.42f}, {0.36f, 0.46f}, {0, 0.48f}}, 7).Paint(kSnow) +
        Swirl(0.2f, 0.3f, kMint, 2, 6).Up(0.48f);
    // With the shop 0.5 back, its front wall is at 0.5 - 1.1 = -0.6. That leaves the strip down to
    // the plot's edge at -1.96 for the table and the topiary.
    return Plot(4, 4, kSand) + shop.Move(0, 0, 0.5f) + table.Move(1.35f, 0, -1.5f) +
           Topiary(kRose).Move(-1.6f, 0, -1.1f);
}

// Lies along x with the funnel at the negative end and y = 0 as its ground, because the station
// uses that origin as the pivot. The long red box runs from -1.05 to 2.25 and ties boiler, cab and
// wagon together.
Shape Locomotive() {
    const Shape boiler =
        Cylinder(0.36f, 1.1f, 10).Stripes({kTeal, kGold, kTeal, kTeal}, 4).TurnZ(90).Move(0.1f, 0.72f, 0);
    // MirrorZ applies to the slit alone, which gives the cab a window on either side.
    const Shape cab = Box({0.7f, 0.95f, 0.8f}).Open().Paint(kCherry) +
                      Ledge(0.9f, 0.95f, 0.12f, kButter).Up(0.95f) +
                      Slit(0.3f, 0.36f).Move(0, 0.45f, -0.4f).MirrorZ();
    const Shape funnel = Lathe({{0.1f, 0}, {0.2f, 0.42f}, {0, 0.42f}}, 6).Paint(kGold) + Smoke().Up(0.42f);
    const Shape wagon = Box({1.2f, 0.5f, 0.75f}).Taper(1.12f).Paint(kLilac).Up(0.3f) +
                        HeartDecal(0.3f, kSnow).Move(0, 0.55f, -0.41f) +
                        Present(0.4f, kButter, kRose).Up(0.75f);
    // One cylinder serves as a pair of wheels: it is 0.86 long and centred, so that after the turn
    // it sticks out on both sides of the 0.6 wide chassis.
    const Shape wheel = Cylinder(0.22f, 0.86f, kLow).Centered().TurnX(90).Paint(kPlum).Up(0.26f);
    return boiler + cab.Move(0.4f, 0.35f, 0) + funnel.Move(-0.7f, 1, 0) +
           Box({3.3f, 0.14f, 0.6f}).Paint(kCherry).Move(0.6f, 0.27f, 0) + wagon.Move(1.7f, 0, 0) +
           wheel.At({kRight * -0.65f, kRight * 0.35f, kRight * 1.35f, kRight * 2.05f});
}

Design Station() {
    const Shape hall = Walls({2, 2.3f, 1.7f}, kCream) + OnBack(Slit(0.8f, 1.3f).Up(0.6f), 1.7f) +
                       GableRoof({2, 1.1f, 1.7f}, kTeal, kCream).Up(2.3f) +
                       OnFront(Door(0.75f, 1.25f, kCherry) + ClockFace(0.4f).Up(2.2f), 1.7f) +
                       Flag(0.6f, kCherry).Move(0, 3.45f, -0.6f);
    // The wing is 1.9 wide and is later moved by 1.95, so its inner wall lands at 1.95 - 0.95 = 1,
    // just where the 2 wide hall ends. Changing either width means changing that move.
    const Shape wing =
        Walls({1.9f, 1.6f, 1.3f}, kPeach) + OnBack(Slit(0.4f, 0.6f).Row(2, kRight * 0.8f).Up(0.55f), 1.3f) +
        Ledge(2.1f, 1.5f, 0.16f, kTeal).Up(1.6f) +
        OnFront(Slit(0.4f, 0.6f).Row(2, kRight * 0.8f).Up(0.45f) + Awning(1.8f, 0.55f, kTeal).Up(1.55f),
                1.3f);
    // The rails span y = 0.06 to 0.12. The sleepers are Runners, which bring their own height of
    // 0.075 and so lie between the plot and the rail tops.
    const Shape track = Box({6.7f, 0.06f, 0.07f}).Open().Paint(kViolet).Move(0, 0.06f, 0.33f).MirrorZ() +
                        Runner(0.2f, 0.95f, 0, kWood).Row(12, kRight * 0.55f);
    // The buildings go up by 0.2 and the platform is 0.22 thick, so they sink in slightly and show
    // no gap. MirrorX comes after the wing's move and therefore makes the second wing.
    return Design(Plot(7, 4, kSand) + Ledge(6.6f, 2.3f, 0.22f, kStone).Move(0, 0, 0.7f) +
                  (hall + wing.Move(1.95f, 0, 0.15f).MirrorX()).Move(0, 0.2f, 0.85f) +
                  track.Move(0, 0, -1.25f))
        .Rocking(Locomotive(), {-1.7f, 0.06f, -1.25f}, kRight, 1.5f);
}

// Two stacks of toy blocks stand side by side. The left one is 1.7 wide and moved by -0.85, so it
// ends at x = 0; the right one is 1.6 wide and moved by 0.82, so it starts at 0.02.
Design ToyShop() {
    const auto block = [](float size, const Color& color) {
        return RoundedBox(Vector3(size), 0.08f).Open().Paint(color);
    };
    // Body and head lie on the middle line and stay outside the mirrored group; ear, foot and arm
    // are made once and mirrored. All the fur is one shape so that a single Paint can colour it
    // before the muzzle and eyes are added.
    const Shape fur = Sphere(0.42f, kLow).Up(0.35f) + Sphere(0.38f, 10).Up(1) +
                      (Sphere(0.14f, 6).Move(0.28f, 1.3f, 0) +
                       Ellipsoid({0.15f, 0.15f, 0.28f}, 6).Move(0.28f, 0.12f, -0.38f) +
                       Ellipsoid({0.12f, 0.26f, 0.12f}, 6).TurnZ(40).Move(0.45f, 0.5f, -0.1f))
                          .MirrorX();
    const Shape bear =
        fur.Paint(kBiscuit) + Sphere(0.15f, 6).Paint(kCream).Move(0, 0.92f, -0.29f) +
        Knob(0.045f, kPlum).At({{0.15f, 1.08f, -0.33f}, {-0.15f, 1.08f, -0.33f}, {0, 0.97f, -0.43f}}) +
        Bow(0.45f, kBerry).Move(0, 0.66f, -0.34f);
    // The stars ring at 0.6, half the upper block's 1.2. The four-sided cone makes a pyramid roof,
    // and its turn of 45 degrees brings the edges in line with the block. The turn of -10 is
    // applied before the lift and leaves the lower block straight.
    const Shape left =
        block(1.7f, kSky) + OnFront(Door(0.66f, 1.12f, kCherry), 1.7f) +
        (block(1.2f, kButter) + StarDecal(0.4f, kRose).Ring(4, 0.6f).Up(0.6f) +
         Cone(1.02f, 1, 4).TurnY(45).Faceted().Paint(kCherry).Up(1.2f) + Flag(0.5f, kSky).Up(2.15f))
            .TurnY(-10)
            .Up(1.7f);
    const Shape right =
        block(1.6f, kRose) +
        OnFront(ShopWindow(1.05f, 0.6f).Up(0.4f) + Awning(1.35f, 0.45f, kViolet).Up(1.42f), 1.6f) +
        bear.Up(1.6f);
    // The colours go on before the tilt, so the wedges lean with the ball.
    const Shape ball =
        Sphere(0.26f, kLow).Wedges({kCherry, kSnow, kCornflower, kButter}, kLow).TurnZ(30).Up(0.3f);
    // One set of windows serves both blocks as if they were a single house 3.3 wide. The shift of
    // -0.03 puts its right side at 1.62, which is the right block's outer wall (0.82 + 0.8).
    return Plot(4, 3, kMint) +
           (left.Move(-0.85f, 0, 0) + right.Move(0.82f, 0, 0) +
            PlainWindows({3.3f, 1.6f, 1.7f}).Move(-0.03f, 0, 0))
               .Move(0, 0, 0.4f) +
           ball.Move(1.55f, 0, -1.1f) + block(0.4f, kTangerine).TurnY(25).Move(-1.55f, 0, -1.05f);
}

// Three storeys are stacked by hand: the shaft starts at 1.8, inside the ledge that ends at 1.85,
// and the head at 3.35, just below the shaft's top at 3.4. The small overlaps hide the seams. A
// change in one height has to be carried into each lift above it.
Design ClockTower() {
    const Color wall = Lighter(kLilac, 0.45f);
    const Shape base = Walls({2.6f, 1.7f, 2.6f}, kCream) + PlainWindows({2.6f, 1.7f, 2.6f}) +
                       Ledge(2.85f, 2.85f, 0.2f).Up(1.65f) +
                       OnFront(Door(0.8f, 1.3f, kViolet) + Steps(0.9f, 2), 2.6f) +
                       Knob(0.17f).Move(1.22f, 2, 1.22f).MirrorX().MirrorZ();
    const Shape shaft = Walls({1.6f, 1.6f, 1.6f}, wall, kSnow) + Slit(0.4f, 0.75f).Ring(4, 0.8f).Up(0.45f);
    // The ring radius 0.925 is half of 1.85, which puts a clock on each of the four walls.
    const Shape head = Walls({1.85f, 1.5f, 1.85f}, kCream, kGold) + ClockFace(0.5f).Ring(4, 0.925f).Up(0.8f) +
                       HipRoof({1.85f, 1.7f, 1.85f}, kViolet).Up(1.5f) + Flag(0.65f, kRose).Up(3.25f);
    return Plot(4, 4, kBlush) + (base + shaft.Up(1.8f) + head.Up(3.35f)).Move(0, 0, 0.2f) +
           Topiary(kViolet).Scale(1.25f).Move(1.45f, 0, -1.55f).MirrorX();
}

Design School() {
    // Both wings are one block 5 wide that runs behind the entrance. The front windows sit at x =
    // 1.29 and 2.07 and are mirrored, so they stay clear of the entrance, which reaches only to
    // 0.8.
    const Shape wings =
        Walls({5, 1.7f, 2}, kButter) + HipRoof({5, 1.1f, 2}, kCherry).Up(1.7f) + PlainWindows({5, 1.7f, 2}) +
        OnFront(ArchWindow(0.48f, 0.75f).Row(2, kRight * 0.78f).Move(1.68f, 0.55f, 0).MirrorX(), 2);
    const Shape entrance = Walls({1.6f, 2.3f, 1.4f}, kCream) +
                           GableRoof({1.6f, 0.9f, 1.4f}, kCherry, kCream).Up(2.3f) +
                           OnFront(Door(0.75f, 1.2f, kCornflower) + ClockFace(0.32f).Up(2.05f), 1.4f);
    const Shape belfry = Rod(kZero, kUp * 0.85f, 0.05f, 4).Ring(4, 0.38f).TurnY(45).Paint(kSnow) +
                         ConeRoof(0.4f, 0.7f, kCornflower, 0, kLow).Up(0.85f);
    // The shaft and the tip are separate lathes because they are coloured differently: the tip
    // starts at 1.1 with the same radius and splits into a sand band and a teal point.
    const Shape pencil = Lathe({{0.17f, 0}, {0.17f, 1.1f}}, 6).Faceted().Paint(kTeal) +
                         Lathe({{0.17f, 1.1f}, {0, 1.55f}}, 6).Stripes({kSand, kTeal}, 2);
    // For i = 0 to 3 the index i + i / 2 gives 0, 1, 3 and 4, so one rainbow colour is skipped.
    // The tiles are 0.36 wide at steps of 0.4, and the odd ones lie 0.18 further back.
    const Shape hopscotch = Many(4, [](int i) {
        return Runner(0.36f, 0.36f, 0, kRainbow[i + i / 2])
            .Move(0.9f + 0.4f * i, 0, -1.35f + 0.18f * (i % 2));
    });
    // The bell is shaped below its own origin: it is about 0.32 tall and starts at -0.38, so its
    // top hangs just under the pivot and it swings like a pendulum. The pivot shares the belfry's
    // x and z and must move with it.
    return Design(Plot(6, 4, kSand) + wings.Move(0, 0, 0.7f) + entrance.Move(0, 0, -0.05f) +
                  belfry.Move(0, 3, 0.1f) + pencil.Move(-2.5f, 0, -1.4f) + hopscotch +
                  Sapling(1.4f).Move(-1.6f, 0, -1.35f))
        .Rocking(Bell(0.22f).Up(-0.38f), {0, 3.8f, 0.1f}, kForward, 18);
}

// The arch outline is used for both the backdrop and the golden frame, so the two keep fitting.
// The curtain repeats its measures as plain numbers (half width 1.5, height 2.6) and has to be
// changed by hand.
Design Theatre() {
    const Outline opening = outline::Arch(3, 2.6f, 10);
    // One half of the curtain. At the top (v = 1) reach is 1.5 and the cloth meets the middle; at
    // the floor it is 0.3, so it is drawn aside to x = 1.2. The height follows the arch from 2.6
    // at u = 0 down to 1.15 at u = 1. With six steps in u the cosine is sampled at its peaks and
    // troughs, which gives sharp folds; three steps would hit only peaks and leave the cloth flat.
    const Shape curtain = Surface(6, 3, [](float u, float v) {
        const float reach = 0.3f + 1.2f * v * v;
        return Vector3(1.5f - (1 - u) * reach, v * (1.15f + 1.45f * std::sqrt(1 - std::pow(u, 2.0f))),
                       -0.08f - 0.06f * std::cos(u * 6 * kPi));
    });
    // The layers need different depths or they would flicker: backdrop at -0.015, stars at -0.026
    // once StarDecal has added its own offset, moon at -0.03.
    const Shape stage =
        Flat(opening).Gradient(kViolet, kPlum).Move(0, 0, -0.015f) +
        StarDecal(0.16f, kButter.WithAlpha(0))
            .At({{-0.55f, 1.3f, -0.01f}, {0.6f, 0.9f, -0.01f}, {-0.3f, 0.5f, -0.01f}}) +
        Flat(outline::Crescent(0.32f)).Paint(kButter.WithAlpha(0)).Move(0.15f, 1.45f, -0.03f) +
        curtain.Gradient(kBerry, kCherry).MirrorX() + Frame(opening, 0.24f, 0.25f).Paint(kGold).Above() +
        PlumpStar(0.5f).Move(0, 3, -0.25f);
    // The windows are given a height of 3 rather than the walls' 3.5. They still come out in two
    // rows, but 0.25 lower.
    const Shape house = Walls({4.2f, 3.5f, 2.2f}, kBlush) + PlainWindows({4.2f, 3, 2.2f}) +
                        Ledge(4.45f, 2.45f, 0.2f).Up(3.45f) +
                        Dome(1.1f, 1.1f).Wedges({kViolet, kLilac}, kMedium).Scale(1.5f, 1, 1).Up(3.6f) +
                        Flag(0.7f, kGold).Up(4.65f) + OnFront(stage.Up(0.45f), 2.2f);
    // The slab is 0.45 thick, the same as the lift of the stage opening. The five lamps follow an
    // ellipse a little inside its edge, from angle 0.5 to 2.64, which is about pi - 0.5, so the
    // row is symmetrical.
    const Shape boards =
        Slab(outline::Arch(3.9f, 1.2f, 8), 0.45f, 0.05f).TurnY(180).Paint(kBiscuit) + Many(5, [](int i) {
            return Knob(0.1f, kButter.WithAlpha(0))
                .Move(1.75f * std::cos(0.5f + 0.535f * i), 0.5f, -1.08f * std::sin(0.5f + 0.535f * i));
        });
    const Shape stool = Cylinder(0.24f, 0.3f, 7).Open().Paint(kBerry);
    return Plot(6, 5, kCream) + house.Move(0, 0, 1.15f) + boards.Move(0, 0, 0.05f) +
           Tower(0.45f, 3.3f, {.Roof = kViolet, .Sides = kLow}).Move(2.3f, 0, 0.15f).MirrorX() +
           stool.Row(5, kRight * 0.85f).Move(0, 0, -1.85f);
}

Design DressShop() {
    const Color wall = Lighter(kMint, 0.25f);
    const Shape gown = Lathe({{0.3f, 0}, {0.24f, 0.25f}, {0.08f, 0.45f}, {0.13f, 0.62f}, {0, 0.68f}}, 7)
                           .Gradient(kRose, kBlush) +
                       Knob(0.06f).Up(0.72f);
    // The gown shares the window's offset and is squashed to 0.45 of its depth, so that a round
    // figure fits into a shallow display.
    const Shape front =
        Door(0.56f, 1.05f, kViolet).Move(-0.58f, 0, 0) + ShopWindow(0.85f, 0.8f).Move(0.42f, 0.35f, 0) +
        gown.Scale(1, 1, 0.45f).Move(0.42f, 0.35f, -0.04f) + Awning(2.1f, 0.5f, kViolet, kSnow, 7).Up(1.62f) +
        (ArchWindow(0.42f, 0.62f) + WindowBox(0.5f, kRose, kSnow)).Move(0.52f, 1.98f, 0).MirrorX() +
        Bow(1.25f, kBerry).Move(0, 3.3f, -0.25f);
    const Shape house = GabledHouse({2.15f, 2.85f, 2.5f}, 1.3f, wall, kLilac) + OnFront(front, 2.5f);
    // The carpet is centred on the door at x = -0.58. It is 1.1 long around z = -1.35 and so ends
    // at -0.8, exactly at the front wall (0.45 - 1.25).
    return Plot(3, 4, kBlush) + house.Move(0, 0, 0.45f) +
           Topiary(kGold, kRose).Move(1.12f, 0, -1.55f).MirrorX() +
           Runner(0.6f, 1.1f, -1.35f, kLilac).Move(-0.58f, 0, 0);
}

Design Observatory() {
    const Color night = Mix(kCornflower, kViolet, 0.55f);
    // The porch starts at -1.05, well inside the wall of radius 1.35, because the wall curves away
    // from it at the sides. Keep cuts the ring of slits at z = -1, which removes the one at -1.33
    // where the porch stands.
    const Shape tower = RoundWalls(1.35f, 2.1f, kCream, kStone, kMedium) +
                        RoundLedge(1.55f, 0.2f, kGold, kMedium).Up(2.05f) +
                        Porch(night, kCream).Move(0, 0, -1.05f) +
                        Slit(0.36f, 0.7f).Ring(6, 1.33f).Up(0.9f).Keep({0, 0, -1}, kForward) +
                        StarDecal(0.25f).Move(0, 1.6f, -1.35f);
    // Placed just outside the dome's radius of 1.4. Turning it about the dome's centre then slides
    // it up the surface, and Ring repeats it around the axis.
    const Shape star = StarDecal(0.17f, kButter.WithAlpha(0.2f)).Move(0, 0, -1.39f);
    const Shape telescope =
        Lathe({{0.2f, 0}, {0.2f, 1.6f}, {0.27f, 1.6f}, {0.3f, 2.2f}}, kLow).Paint(kSnow) +
        Lathe({{0.3f, 2.1f}, {0.36f, 2.12f}, {0.36f, 2.35f}, {0.28f, 2.35f}}, kLow).Paint(kGold) +
        Disc(0.29f, kLow).Paint(kSky.WithAlpha(0.3f)).Up(2.33f);
    // Whatever is added here turns with the dome, telescope and moon included. The upper ring of
    // stars is turned by 30 degrees so that it does not line up with the lower one.
    const Shape dome =
        Dome(1.4f, 1.4f, 16).Gradient(night, Lighter(night, 0.2f)) + star.TurnX(18).Ring(7) +
        star.TurnX(48).Ring(5).TurnY(30) + telescope.TurnZ(-50).TurnY(35).Up(0.3f) +
        Rod(kUp * 1.35f, kUp * 1.7f, 0.03f, 3).Paint(kGold) +
        Extrude(outline::Crescent(0.36f, 12), 0.12f).TurnZ(25).Paint(kButter.WithAlpha(0.4f)).Up(2);
    const Shape planet =
        Rod(kZero, kUp * 0.7f, 0.03f, 3).Paint(kGold) +
        (Sphere(0.22f, kLow).Paint(kRose) + Torus(0.34f, 0.035f, 10, 3).Paint(kButter)).TurnZ(20).Up(0.85f);
    // The pivot at 2.22 lies just below the top of the golden ledge (2.05 + 0.2), which hides the
    // joint while the dome turns about the vertical.
    return Design(Plot(4, 4, Lighter(kLilac)) + tower + planet.Move(1.5f, 0, -1.5f) +
                  Crystal(0.18f, 0.8f, kSky).Move(-1.5f, 0, -1.5f))
        .Rocking(dome, kUp * 2.22f, kUp, 14);
}

}  // namespace

// The table holds the functions themselves, not finished designs. They are local to this file, so
// a new building can be reached from outside only once it has an entry here.
Designs TownBuildings() {
    return {
        {"BuildingAT06", Bakery},     {"BuildingAT10", Station},     {"BuildingAT15", ToyShop},
        {"BuildingAT17", ClockTower}, {"BuildingAT18", School},      {"BuildingAT27", Theatre},
        {"BuildingAT45", DressShop},  {"BuildingAT47", Observatory},
    };
}

}  // namespace fw::content
