/*
 * Builds low-poly house and farm designs by adding, moving and colouring primitive shapes from the
 * parts kit. Height is y, the entrance side faces negative z, and angles are in degrees. A part is
 * normally modelled around its own origin and then moved, so transform order matters throughout.
 * Still geometry is summed into one shape; moving pieces are attached to a Design with their own
 * pivot, outside that sum. The builders have internal linkage, so other code reaches them only
 * through the id table at the end, which lists the functions without calling them.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design RoseCottage() {
    // Laid out in wall coordinates with z at 0; OnFront is given the house depth, 1.8, so that
    // number must follow the depth passed to GabledHouse.
    const Shape front = Door(0.62f, 1.05f, kTeal).Move(-0.38f, 0, 0) +
                        (ArchWindow(0.42f, 0.55f) + WindowBox(0.5f, kRose)).Move(0.5f, 0.58f, 0) +
                        HeartWindow(0.42f).Up(1.72f);
    // The chimney starts at y 1.75, below the roof slope there: from 1.35 at x 1 to 2.6 at the
    // ridge, the slope at x 0.55 is about 1.91. The base is therefore buried and shows no gap.
    const Shape house = GabledHouse({2, 1.35f, 1.8f}, 1.25f, kCream, kRose) + OnFront(front, 1.8f) +
                        (Chimney(0.3f, 0.8f) + Smoke().Up(0.9f)).Move(0.55f, 1.75f, 0.35f);
    return Lawn(3, 3) + house.Move(0, 0, 0.25f) + SteppingStones({-0.38f, -0.9f}, 2) +
           FlowerShrub(0.27f, kBlush).Move(1.1f, 0, -1.05f) + Shrub(0.24f).Move(-1.14f, 0, -0.9f);
}

Design RoundCottage() {
    const Shape window = ArchWindow(0.36f, 0.52f);
    // Heights stack: walls end at 1.5, the 1.8 roof ends at 3.3, and the flag starts there.
    // Changing the wall height means changing both offsets. The windows use the wall radius, 0.95,
    // for the same reason.
    const Shape house = RoundWalls(0.95f, 1.5f, kButter) + ConeRoof(0.98f, 1.8f, kTeal, 3, kMedium).Up(1.5f) +
                        Flag(0.55f, kRose).Up(3.3f) + Porch(kRose, kButter).Move(0, 0, -0.6f) +
                        OnRound(window, 0.95f, 0.6f, 54).MirrorX() +
                        OnRound(window, 0.95f, 0.6f, 162).MirrorX();
    return Lawn(3, 3) + house.Move(0, 0, 0.15f) + SteppingStones({0, -1.15f}, 1) +
           FlowerShrub(0.26f, kSnow).Move(1.02f, 0, -1.02f).MirrorX();
}

Shape HayBale() {
    // Centred on its axis first (half of 0.55 is 0.275), so the turn lays it down around its
    // middle. The final lift of 0.3 exceeds the 0.27 radius, leaving the bale resting about 0.03
    // above the ground.
    return Cylinder(0.27f, 0.55f, kLow).Stripes({kButter, kGold}, 3).Up(-0.275f).TurnX(90).Up(0.3f);
}

Shape Horseshoe(float radius) {
    // The arc covers 280 degrees, from 130 round to 410 (which is 50), leaving an 80-degree
    // opening. Thickness scales with the radius: 0.18 gives about 0.05.
    return Tube(path::Arc(radius, 130, 410, 6), radius * 0.28f, 4, Ends::Flat).Paint(kGold);
}

Design Stable() {
    // The dark backing is pulled 0.01 forward so that it does not share a plane with the wall
    // behind it, which would flicker.
    const Shape stall = Frame(outline::Arch(0.72f, 1.12f), 0.09f, 0.07f).Paint(kSnow).Above() +
                        Flat(outline::Arch(0.72f, 1.12f)).Paint(Darker(kCocoa)).Move(0, 0, -0.01f) +
                        Box({0.72f, 0.6f, 0.08f}).Paint(kCornflower) +
                        HeartDecal(0.3f, kSnow).Move(0, 0.33f, -0.04f);
    // The roof takes its sizes as 1.7 by 3, the reverse of the walls, because the quarter turn
    // swaps width and depth and leaves the ridge running along x.
    const Shape shed = Walls({3, 1.45f, 1.7f}, kSand) + PlainWindows({3, 1.45f, 1.7f}) +
                       GableRoof({1.7f, 1, 3}, kCornflower, kSand).TurnY(90).Up(1.45f);
    const Shape dormer = Walls({0.9f, 0.5f, 0.9f}, kSand, kSand) +
                         GableRoof({0.9f, 0.55f, 0.9f}, kCornflower, kSand).Up(0.5f) +
                         Horseshoe(0.18f).Move(0, 0.52f, -0.48f);
    // Three stalls at 0.96 spacing span 2 * 0.96 + 0.72 = 2.64, which fits the 3-wide shed. The
    // dormer's front lands at -0.62 - 0.45 = -1.07, 0.22 ahead of the shed wall at -0.85.
    return Lawn(4, 4) +
           (shed + OnFront(stall.Row(3, kRight * 0.96f), 1.7f) +
            dormer.Scale(1, 0.92f, 1).Move(0, 1.45f, -0.62f))
               .Move(0, 0, 0.8f) +
           RailFence(1.1f, kSnow).Move(1.2f, 0, -1.7f).MirrorX() + HayBale().TurnY(30).Move(1.3f, 0, -0.9f) +
           Carrot(0.45f).TurnZ(20).Move(-1.3f, 0, -0.9f) + SteppingStones({0, -0.5f}, 4);
}

Design Windmill() {
    // The portholes use radii slightly larger than the tapering wall. At height 2.05 the wall is
    // 1.05 - 0.25 * 0.65 / 1.5, about 0.94, and the porthole sits at 0.99. A new taper needs new
    // radii.
    const Shape tower = Lathe({{1.25f, 0}, {1.05f, 1.4f}, {0.8f, 2.9f}}, 10).Paint(kCream) +
                        RoundLedge(1.33f, 0.25f, kStone) + RoundLedge(1.22f, 0.12f, kCherry).Up(1.45f) +
                        ConeRoof(0.85f, 1.4f, kCherry, 3).Up(2.9f) +
                        Porch(kCornflower, kCream).Move(0, 0, -0.9f) +
                        OnRound(Porthole(0.2f), 0.99f, 2.05f, 60).Ring(3) +
                        OnRound(Porthole(0.22f), 1.2f, 0.85f, 75).MirrorX() +
                        Rod({0, 2.95f, -0.5f}, {0, 2.95f, -1.4f}, 0.09f).Paint(kWood);
    // Blades are modelled upright from the hub at the origin and then turned to 30, 120, 210 and
    // 300 degrees. Alternating by parity gives opposite blades the same cloth colour.
    const Shape sails = Many(4, [](int i) {
        const Shape cloth =
            Extrude(outline::Rectangle(0.52f, 1.25f, 0.12f, 1), 0.04f).Paint(i % 2 ? kSky : kBlush) +
            HeartDecal(0.28f, kSnow).Move(0, 0.25f, -0.02f);
        return (Box({0.08f, 1.7f, 0.08f}).Paint(kWood) + cloth.Move(0.28f, 1.02f, 0)).TurnZ(30 + 90.0f * i);
    });
    const Shape tulips = Many(3, [](int i) {
        return Tulip(i % 2 ? kButter : kRose).Scale(1.4f).Move(0.95f + 0.32f * i, 0, -1.65f + 0.22f * i);
    });
    // The sails are placed in plot coordinates and do not follow the tower's 0.3 shift. The shaft
    // tip at z -1.4 moves to -1.1, exactly the sail pivot, so moving the tower means moving the
    // pivot too.
    return Design(Lawn(4, 4) + tower.Move(0, 0, 0.3f) + tulips.MirrorX() + SteppingStones({0, -1.3f}, 2))
        .Spinning(sails + Knob(0.2f), {0, 2.95f, -1.1f}, kForward, -30);
}

Design Farm() {
    // The 27-degree tilt matches the diagonal of the 0.66 by 1.3 frame below (atan of 0.66 / 1.3
    // is about 26.9), and 1.5 just exceeds its 1.46 length. Centring before the turn makes the
    // mirrored pair cross in the middle.
    const Shape brace = Box({0.08f, 1.5f, 0.03f}).Open(kForward).Centered().TurnZ(27).MirrorX().Paint(kSnow);
    const Shape leaf =
        Flat(outline::Rectangle(0.7f, 1.35f)).Paint(Darker(kCherry, 0.25f)).Move(0, 0, -0.01f) +
        Frame(outline::Rectangle(0.66f, 1.3f), 0.08f, 0.06f).Paint(kSnow) + brace.Move(0, 0, -0.02f);
    // Each 0.7-wide leaf is centred 0.39 from the middle, so it covers 0.04 to 0.74 and the
    // mirrored pair leaves a 0.08 gap between the doors.
    const Shape barn = GabledHouse({2.9f, 1.8f, 2.6f}, 1.6f, Lighter(kCherry, 0.1f), kViolet) +
                       OnFront(leaf.Move(0.39f, 0.75f, 0).MirrorX() + RoundWindow(0.3f).Up(2.3f), 2.6f) +
                       Flag(0.6f, kButter).Move(0, 3.45f, -1);
    // The bands have radius 0.77 against the wall's 0.75, which keeps them visible outside it.
    const Shape silo = RoundWalls(0.75f, 3, kCream) +
                       Lathe({{0.77f, 0}, {0.77f, 0.2f}}, 10).Paint(kCherry).At({kUp, kUp * 2.0f}) +
                       Dome(0.86f, 0.8f, 10).Wedges({kViolet, kLilac}, 10).Up(3) + Knob(0.1f).Up(3.85f) +
                       OnRound(Slit(0.3f, 0.45f), 0.75f, 2.35f);
    const Shape furrow = Slab(outline::Rectangle(2.5f, 0.5f, 0.2f, 1), 0.17f, 0.08f).Paint(kWood) +
                         Carrot(0.5f).Up(-0.14f).Row(4, kRight * 0.6f);
    // The single bale is raised 0.47 over the midpoint of the pair, so it nests in the dip between
    // them.
    return Lawn(7, 5) + barn.Move(-1.4f, 0, 0.75f) + silo.Move(1.15f, 0, 1.35f) +
           furrow.Row(2, kForward * 0.75f).Move(1.9f, 0, -1) + RailFence(2.6f, kSnow).Move(1.85f, 0, -2.2f) +
           Sapling(2.2f).Move(2.7f, 0, 1) + HayBale().Row(2, kRight * 0.56f).Move(-2.7f, 0, -1.6f) +
           HayBale().Move(-2.7f, 0.47f, -1.6f) + SteppingStones({-1.4f, -0.85f}, 5);
}

Design Greenhouse() {
    const Color glass = Mix(kSky, kMint, 0.45f).WithAlpha(0.7f);
    const Outline vault = outline::Arch(2.7f, 2.3f, 8);
    // Traces one half of the arch from its last point through points 0 to 4, and the mirror
    // supplies the other half. This depends on the point order and on the segment count of 8 given
    // to the arch; changing that count moves where the half ends.
    const Shape rib =
        Tube(path::Of({vault.back(), vault[0], vault[1], vault[2], vault[3], vault[4]}), 0.06f, 3, Ends::Open)
            .MirrorX();
    const Shape rails = Rod({1.36f, 0.95f, -2}, {1.36f, 0.95f, 2}, 0.05f, 3) +
                        Rod({0.96f, 1.92f, -2}, {0.96f, 1.92f, 2}, 0.05f, 3);
    // Five ribs at unit spacing span 4, equal to the extruded length and to the rails from z -2 to
    // 2, so the outer ribs sit on the hall's ends. These three lengths have to change together.
    const Shape hall = Extrude(vault, 4).Open().Gradient(glass, Lighter(glass, 0.55f)) +
                       (rib.Row(5, kForward) + rails.MirrorX()).Paint(kSnow) +
                       Ledge(2.9f, 4.2f, 0.4f, kBlush);
    const Shape seedlings = Many(4, [](int i) {
        const Shape stem = Flat(outline::Leaf(0.16f, 0.34f, 4)).TurnZ(40).MirrorX().Paint(kLeaf);
        // Subtracting 1.5 centres the four plants at -1.5, -0.5, 0.5 and 1.5; the small z offset
        // lifts them off the glass.
        return (stem + Floret(0.19f, i % 2 ? kRose : kButter, kTangerine).Up(0.33f))
            .Move(i - 1.5f, 0.4f, -0.015f);
    });
    const Shape cupola = Lathe({{0.7f, 0}, {0.7f, 0.5f}}, kLow).Paint(kSnow) +
                         Dome(0.78f, 0.7f, kLow).Wedges({glass, Lighter(glass, 0.6f)}, kLow).Up(0.5f) +
                         Rod(kUp, kUp * 1.7f, 0.05f, 4).Paint(kLeaf) +
                         Frond(0.3f, 0.55f).TurnZ(55).MirrorX().Up(1.2f) +
                         FlowerHead(0.55f, kRose).TurnX(20).Move(0, 1.95f, -0.08f);
    const Shape front = Porch(kRose, kSnow, 0.3f) + Floret(0.36f, kButter, kTangerine).Move(0, 1.7f, -0.02f);
    const Shape bed = Shrub(0.24f).Row(2, kForward * 2.0f).Move(1.68f, 0, 0.5f) +
                      (Pot(0.26f, 0.35f) + Tulip(kLilac).Scale(1.9f).Up(0.3f)).Move(1, 0, -2.2f);
    // The cupola starts at 2.1, under the 2.3 crown of the vault, so the curve falling away
    // beneath its rim leaves no gap.
    return Lawn(4, 6) +
           (hall + OnSides(seedlings, 2.7f) + cupola.Up(2.1f) + OnFront(front, 4)).Move(0, 0, 0.5f) +
           bed.MirrorX() + SteppingStones({0, -2.05f}, 3);
}

Design TreeHouse() {
    const Shape trunk = Lathe({{1.15f, 0}, {0.72f, 0.5f}, {0.6f, 1.8f}, {0.5f, 4}}, kLow).Paint(kWood);
    // Kept apart from the trunk because it sways. Its centres are in plot coordinates, so they do
    // not pick up the trunk's 0.3 shift.
    const Shape crown = Foliage({{{0, 4.5f, 0.9f}, 1.35f},
                                 {{-1.35f, 3.9f, 0.8f}, 1},
                                 {{1.35f, 4, 0.8f}, 1.02f},
                                 {{0.3f, 4.9f, 0}, 0.85f}},
                                kLeaf, 10);
    const Shape rail = Torus(1.55f, 0.045f, 10, 3).Up(0.5f) + Rod(kZero, kUp * 0.5f, 0.04f, 3).Ring(10, 1.5f);
    const Shape hut = Walls({1.6f, 1.15f, 1.4f}, kButter, kBiscuit) +
                      GableRoof({1.6f, 0.9f, 1.4f}, kRose, kButter).Up(1.15f) +
                      OnFront(Door(0.55f, 0.92f, kViolet), 1.4f) + OnSides(Slit(0.36f, 0.5f).Up(0.45f), 1.6f);
    const Shape deck =
        Cylinder(1.65f, 0.16f, 10).Paint(kBiscuit) + (rail.Paint(kSnow) + hut.Move(0, 0, -0.35f)).Up(0.16f);
    // After the 22-degree lean, the 2.05 rails rise about 1.90 and reach about 0.77 in z. From z
    // -2.05 the top arrives near -1.28 and meets the deck, whose edge is at -1.35 and whose top is
    // at 1.86.
    const Shape ladder = (Rod(kZero, kUp * 2.05f, 0.045f, 4).Move(0.26f, 0, 0).MirrorX() +
                          Rod(-kRight * 0.26f, kRight * 0.26f, 0.035f, 3).Row(5, kUp * 0.36f).Up(1))
                             .Paint(kSand);
    const Shape swing = Rod(kZero, -kUp * 2.7f, 0.02f, 3).Paint(kSnow) +
                        Torus(0.26f, 0.09f, kLow, 4).TurnX(90).Paint(kCherry).Up(-2.9f);
    // The swing hangs from its pivot at the origin. At height 3.5 the pivot lies inside the
    // right-hand foliage ball, which hides the rope's end, and the tyre's centre hangs at 3.5 -
    // 2.9 = 0.6.
    return Design(Lawn(5, 5) + (trunk + deck.Up(1.7f)).Move(0, 0, 0.3f) + Swaying(crown, 0.05f) +
                  ladder.TurnX(22).Move(0.2f, 0, -2.05f) + Mushroom().Scale(1.5f).Move(-1.6f, 0, -1.5f) +
                  FlowerShrub(0.32f, kBlush).Move(1.7f, 0, -1.7f))
        .Rocking(swing, {2, 3.5f, 0.7f}, kRight, 12);
}

Design Lighthouse() {
    const Shape tower = Lathe({{0.88f, 0}, {0.52f, 3.2f}}, kMedium).Stripes({kSnow, kCherry}, 5) +
                        Porch(kCornflower, kSnow).Move(0, 0, -0.52f) +
                        OnRound(Porthole(0.14f), 0.7f, 2.24f).MirrorZ() +
                        OnRound(Porthole(0.14f), 0.76f, 1.6f, 75).MirrorX();
    // The profile starts 0.25 below the floor at radius 0.5. The tower is about 0.55 wide in
    // radius there, so the bracket's open lower end stays hidden inside it.
    const Shape gallery =
        Lathe({{0.5f, -0.25f}, {0.85f, 0}, {0.85f, 0.08f}, {0, 0.08f}}, 10).Paint(kCornflower) +
        (Torus(0.8f, 0.035f, 10, 3).Up(0.38f) + Rod(kZero, kUp * 0.38f, 0.025f, 3).Ring(10, 0.78f))
            .Paint(kSnow) +
        ConeRoof(0.5f, 0.8f, kCherry).Up(0.85f);
    // Four alternating wedges make the turn visible; a lathe of one colour spinning on its own
    // axis would look still.
    const Shape lamp = Lathe({{0.42f, 0}, {0.42f, 0.85f}}, kLow)
                           .Wedges({kGold.WithAlpha(0), Lighter(kButter, 0.6f).WithAlpha(0)}, 4);
    const Shape ring = Torus(0.2f, 0.075f, kLow, 4).Wedges({kCherry, kSnow}, kLow).TurnX(-70);
    const Shape rocks = Stone(1).Scale(1.3f).Move(-0.9f, 0, -0.6f) +
                        Stone(2).Scale(1.5f).Move(0.85f, 0, 0.6f) + Stone(3).Move(-0.8f, 0, 0.9f);
    // The lamp pivot of 3.3 is the tower height 3.2 plus the 0.1 lift of the island. The lamp then
    // ends at 4.15, just where the gallery roof begins (0.1 + 3.2 + 0.85).
    return Design(Plot(3, 3, kWater) + Slab(outline::Scallop(1.3f, 6, 0.15f, 3), 0.13f, 0.05f).Paint(kSand) +
                  (tower + gallery.Up(3.2f)).Up(0.1f) + rocks + ring.Move(0.75f, 0.38f, -0.68f))
        .Spinning(lamp, kUp * 3.3f, kUp, 50);
}

}  // namespace

Designs Cottages() {
    return {
        {"BuildingAT01", RoseCottage}, {"BuildingAT03", RoundCottage}, {"BuildingAT04", Stable},
        {"BuildingAT07", Windmill},    {"BuildingAT08", Farm},         {"BuildingAT09", Greenhouse},
        {"BuildingAT34", TreeHouse},   {"BuildingAT44", Lighthouse},
    };
}

}  // namespace fw::content
