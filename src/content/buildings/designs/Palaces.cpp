/*
 * Builds five large palaces from stacked walls, ledges, towers and roofs, and lists them by id.
 * The front faces -z, so gates and porches get negative z offsets. Most buildings are assembled
 * around a local origin and shifted as a whole onto their plot at the end. Two of them also carry
 * a spinning ornament, whose position is given in plot coordinates and so has to repeat the shifts
 * applied to the static parts below it.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design Ballroom() {
    const Color wall = Lighter(kBlush, 0.5f);
    const Shape window = Slit(0.46f, 1.1f, kGold);
    // Each layer starts slightly inside the one below so no gap shows: the ledge starts at 2.25 on
    // walls 2.3 tall, and the roof at 3.25 on a drum that runs from 2.4 to 3.3. Windows and hearts
    // use ring radii within 0.01 of the wall they sit on.
    const Shape rotunda =
        RoundWalls(1.7f, 2.3f, wall, kSnow, kMedium) + window.Ring(6, 1.69f).Up(0.65f) +
        RoundLedge(1.85f, 0.2f, kSnow, kMedium).Up(2.25f) + Valance(1.85f, 0.3f, {kRose}, kMedium).Up(2.28f) +
        Lathe({{1.2f, 0}, {1.2f, 0.9f}}, kMedium).Paint(kSnow).Up(2.4f) +
        HeartDecal(0.4f).Ring(6, 1.21f).Up(2.85f) + OnionRoof(1.3f, 2.7f, kRose, kBlush, 16).Up(3.25f);
    // The numbers given to OnSides and OnFront repeat the width 2.3 and depth 2.6 of the walls. If
    // the walls are resized, these must follow or the door and windows leave the surface.
    const Shape gallery = Walls({2.3f, 1.9f, 2.6f}, wall, kSnow) +
                          GableRoof({2.3f, 1.2f, 2.6f}, kRose, kSnow, kGold).Up(1.9f) +
                          OnSides(window.Row(2, kRight * 0.95f).Up(0.45f), 2.3f) +
                          OnFront(Door(0.9f, 1.4f, kBerry, kGold) + HeartWindow(0.6f, kGold).Up(2.25f), 2.6f);
    const Shape tower = RoundWalls(0.36f, 2.9f, kSnow, kGold, kLow) +
                        OnionRoof(0.43f, 1.1f, kGold, kButter, kLow).Up(2.9f) +
                        Slit(0.2f, 0.4f, kGold).Move(0, 2.25f, -0.36f);
    // The heart's z of 1.9 repeats the shift of the rotunda, which keeps it above the roof tip at
    // 3.25 + 2.7 = 5.95.
    return Design(Plot(4, 8, kLilac) + rotunda.Move(0, 0, 1.9f) + gallery.Move(0, 0, -0.7f) +
                  tower.Move(1.42f, 0, -2).MirrorX() + Runner(1, 1.9f, -2.98f, kBerry) +
                  Shrub(0.28f, kRose).Move(1.05f, 0, -3.3f).MirrorX())
        .Spinning(PlumpHeart(0.8f, kGold), {0, 6.4f, 1.9f}, kUp, 40);
}

Design CrystalPalace() {
    const Color ice = Mix(kSky, kCornflower, 0.2f);
    // Makes a six-sided spire whose height includes the tip. The tip is three radii tall, so
    // height must exceed radius * 3 for a shaft to remain: radius 0.85 and height 6.6 put the
    // shoulder at 4.05.
    const auto spire = [](float radius, float height, const Color& color) {
        const float shoulder = height - radius * 3;
        // The windows ring at 0.81 of the radius, not nearer 0.9, because the flat faces of a
        // six-sided shaft lie closer to the axis than its corners.
        return Lathe({{radius, 0}, {radius * 0.9f, shoulder}}, 6)
                   .Faceted()
                   .Gradient(Lighter(color, 0.25f), kSnow) +
               Lathe({{radius * 0.9f, -radius * 0.5f}, {radius * 1.3f, 0}, {0, radius * 3}}, 6)
                   .Faceted()
                   .Gradient(color, Lighter(color, 0.5f))
                   .Up(shoulder) +
               Slit(radius * 0.45f, radius * 0.95f).Ring(6, radius * 0.81f).Up(shoulder - radius * 1.7f);
    };
    // One arm, a long leaf with a mirrored pair of twigs, is repeated six times. It is two-sided
    // because its back comes into view as well.
    const Shape flake = (Flat(outline::Leaf(0.14f, 0.55f, 4)) +
                         Flat(outline::Leaf(0.08f, 0.22f, 4)).TurnZ(50).MirrorX().Up(0.26f))
                            .Rosette(6)
                            .TwoSided()
                            .Paint(kSnow.WithAlpha(0));
    // The crystals are turned upside down to hang as icicles from the ledge, and everything on the
    // front uses the hall's depth of 3.
    const Shape hall =
        Walls({2.6f, 2.1f, 3}, Lighter(ice, 0.5f), kSnow) + PlainWindows({2.6f, 2.1f, 3}) +
        Ledge(2.85f, 3.25f, 0.2f).Up(2.05f) +
        OnFront(Gate(1.05f, 1.5f, kCornflower) + Steps(1.2f, 3, kSnow) +
                    Crystal(0.08f, 0.4f, kSnow).TurnZ(180).Row(7, kRight * 0.36f).Move(0, 2.08f, -0.08f),
                3);
    const Shape cluster = Crystal(0.22f, 1.2f, kLilac) + Crystal(0.16f, 0.8f, kSky).TurnZ(28) +
                          Crystal(0.15f, 0.7f, kRose).TurnZ(-30);
    const Shape palace =
        hall + spire(0.85f, 6.6f, ice).Move(0, 0, 0.4f) +
        (spire(0.45f, 4, kLilac).Move(1.3f, 0, -1.45f) + spire(0.48f, 5.1f, kTeal).Move(1.25f, 0, 1.5f))
            .MirrorX() +
        Jewel(0.4f, kRose).Move(0, 2.7f, -0.95f);
    // The flake's z of 1.15 is the palace shift of 0.75 plus the main spire's own 0.4, and its
    // height clears the tip at 6.6. Turning about kForward spins it in its own plane, so it keeps
    // facing the front.
    return Design(Plot(4, 6, Lighter(kSky, 0.7f)) + palace.Move(0, 0, 0.75f) +
                  cluster.Move(1.3f, 0, -2.25f).MirrorX() + Runner(0.9f, 1.6f, -2.1f, kSky))
        .Spinning(flake, {0, 7.05f, 1.15f}, kForward, 20);
}

Design CloudPalace() {
    // The roof begins at height and rises 2.8 radii above it, so a tower ends higher than the
    // value passed in. The shaft stops 0.25 short, where the flared gold collar, starting 0.3
    // below, already hides its edge. Only radii above 0.6 get the 3 in the roof call: the keep at
    // 0.8 does, the side towers at 0.45 get 0.
    const auto tower = [](float radius, float height, const Color& roof) {
        return Lathe({{radius, 0}, {radius, height - 0.25f}}, kLow).Paint(kSnow) +
               Lathe({{radius, -0.3f}, {radius * 1.18f, 0}}, kLow).Paint(kGold).Up(height) +
               ConeRoof(radius * 1.05f, radius * 2.8f, roof, radius > 0.6f ? 3 : 0, kLow).Up(height) +
               Slit(radius * 0.5f, radius * 0.9f, kGold).Ring(4, radius).Up(height - 0.5f - radius);
    };
    const Shape keep =
        tower(0.8f, 3.2f, kRose) + PlumpStar(0.4f).Up(5.75f) + Porch(kGold, kSnow).Move(0, 0.45f, -0.5f);
    // The flag height comes from the tower: 2.3 + 2.8 * 0.45 = 3.56, so 3.55 plants it at the roof
    // tip.
    const Shape sides =
        (tower(0.45f, 2.3f, kSky) + Flag(0.55f, kRose).Up(3.55f)).Move(1.15f, 0, -0.15f).MirrorX();
    const Shape clouds =
        (Cloudlet(1.15f).Move(1.25f, 0, -0.6f) + Cloudlet(1.1f).TurnY(25).Move(1.3f, 0, 0.9f)).MirrorX();
    // Each step is a full block from the ground, from 0.16 tall at z -1.75 to 0.8 at z -0.79.
    // Block depth and spacing are both 0.24, so neighbours touch.
    const Shape stairs = Many(5, [](int i) {
        return Box({0.85f, 0.16f * (i + 1), 0.24f}).Open().Paint(kRainbow[i]).Move(0, 0, -1.75f + 0.24f * i);
    });
    return Plot(5, 4, Lighter(kSky, 0.3f)) + clouds + stairs +
           Lathe({{1.3f, 0}, {1.6f, 0.4f}, {0, 0.6f}}, kLow).Scale(1, 1, 0.7f).Paint(kSnow).Move(0, 0, 0.3f) +
           (keep + sides).Move(0, 0.4f, 0.25f) +
           RainbowArch(2.45f, 0.75f, 0.22f, 12).Scale(1, 2.05f, 1).Move(0, 0.05f, 1.15f);
}

Design SunPalace() {
    const Color wall = Lighter(kButter, 0.45f);
    const Shape minaret = RoundWalls(0.34f, 3, kSnow, kGold, kLow) +
                          Lathe({{0.34f, -0.2f}, {0.48f, 0}, {0.34f, 0.06f}}, kLow).Paint(kGold).Up(2.2f) +
                          OnionRoof(0.4f, 1, kRose, kBlush, kLow).Up(3) +
                          Slit(0.18f, 0.34f, kGold).Move(0, 2.45f, -0.34f);
    const Shape hall = Walls({3.6f, 1.9f, 2.2f}, wall, kTeal) + PlainWindows({3.6f, 1.9f, 2.2f}) +
                       Ledge(3.8f, 2.4f, 0.16f, kTeal).Up(1.85f) +
                       OnFront(ArchWindow(0.42f, 0.9f, kGold).Move(1.22f, 0.55f, 0).MirrorX(), 2.2f);
    // The disc is moved 0.03 forward so that it does not share a plane with the two stars.
    const Shape sun = StarDecal(0.36f, kTangerine) + StarDecal(0.36f, kTangerine).TurnZ(36) +
                      Flat(outline::Circle(0.22f, 10)).Paint(kButter.WithAlpha(0.2f)).Move(0, 0, -0.03f);
    // The portal is 0.5 deep and centred on z, which is why OnFront gets 0.5. Placed at -1.15
    // below, it spans -1.4 to -0.9 and straddles the hall's front at -1.1.
    const Shape portal =
        Extrude(outline::Arch(1.55f, 2.7f, 8), 0.5f).Open().Paint(kSnow) +
        OnFront(Gate(0.95f, 1.4f, kTeal, kGold) + sun.Up(2.2f) + Steps(1.1f, 2, kBlush), 0.5f);
    const Shape dome = Lathe({{0.88f, 0}, {0.88f, 0.7f}}, kMedium).Paint(kSnow) +
                       Slit(0.22f, 0.36f, kGold).Ring(6, 0.88f).Up(0.2f) +
                       OnionRoof(1, 2.3f, kTeal, kMint, 14).Up(0.68f) + Flag(0.6f, kGold).Up(2.95f);
    // The domes stand at height 2, just inside the ledge, whose top is 1.85 + 0.16 = 2.01. The
    // shrubs stay outside the group and are not shifted with it.
    return Plot(5, 4, kSand) +
           (hall + portal.Move(0, 0, -1.15f) + dome.Up(2) + minaret.Move(1.95f, 0, -1.05f).MirrorX() +
            OnionRoof(0.42f, 0.95f, kGold, kButter, kLow).Move(1.35f, 2, 0.6f).MirrorX())
               .Move(0, 0, 0.55f) +
           Shrub(0.28f).Move(1.25f, 0, -1.45f).MirrorX();
}

Design RoyalCastle() {
    // The shaft narrows from 1.08 radii at the foot to one radius at 70% of its height, then goes
    // straight up. The two windows face opposite ways.
    const auto tower = [](float radius, float height, const Color& roof, int tileRows) {
        return Lathe({{radius * 1.08f, 0}, {radius, height * 0.7f}, {radius, height}}, kLow).Paint(kSnow) +
               Lathe({{radius, -0.32f}, {radius * 1.16f, -0.1f}}, kLow).Paint(kGold).Up(height) +
               ConeRoof(radius * 1.06f, radius * 2.8f, roof, tileRows, kLow).Up(height) +
               Slit(radius * 0.5f, radius * 0.9f, kGold).Ring(2, radius).Up(height - 0.55f - radius);
    };
    const Shape window = Slit(0.42f, 0.85f, kGold).Up(0.7f);
    // Merlons sit 0.11, half of their 0.22, inside the wall edges: 1.45 - 0.11 = 1.34 in z and 2.1
    // - 0.11 = 1.99 in x. Side windows are made as a front for a depth of 4.2, the wall's width,
    // so after the quarter turn they land at x 2.1 and are mirrored to the other side.
    const Shape wall =
        Walls({4.2f, 2, 2.9f}, kBlush) + Merlons(3.1f, 5, 0.22f, kSnow).Move(0, 2, 1.34f).MirrorZ() +
        Merlons(1.8f, 3, 0.22f, kSnow).TurnY(90).Move(1.99f, 2, 0).MirrorX() +
        OnFront(window.Row(2, kRight * 0.8f), 4.2f).TurnY(90).MirrorX() +
        OnFront(window.Row(4, kRight * 0.75f), 2.9f).TurnY(180) +
        OnFront(
            Gate(1.05f, 1.4f, kViolet, kGold) + Banner(0.42f, 0.95f, kViolet).Move(1.15f, 1.75f, 0).MirrorX(),
            2.9f);
    const Shape keep = Box({2.3f, 1.5f, 1.6f}).Open().Paint(kSnow) +
                       Ledge(2.5f, 1.8f, 0.15f, kRose).Up(1.45f) +
                       OnFront(Slit(0.36f, 0.7f, kGold).Row(3, kRight * 0.7f).Up(0.5f), 1.6f).MirrorZ();
    const Shape spire = tower(0.7f, 1.9f, kRose, 3) + Crown(0.36f).Up(3.6f);
    // Front and back towers differ in size and roof. Mirroring the pair later gives all four
    // corners.
    const Shape corners =
        (tower(0.56f, 2.9f, kViolet, 2) + Flag(0.65f, kBerry).Up(4.45f)).Move(2.1f, 0, -1.3f) +
        tower(0.5f, 4.3f, kViolet, 0).Move(1.85f, 0, 1.3f);
    // The castle stands on a ledge surrounded by water. The box runs from z -2.4 to -1.1, bridging
    // the ledge's front edge at -1.6 to reach the gate.
    return Plot(6, 5, kWater) + Ledge(5.5f, 3.9f, 0.16f, kLime).Move(0, 0, 0.35f) +
           Box({1.1f, 0.2f, 1.3f}).Open().Paint(kBiscuit).Move(0, 0, -1.75f) +
           (wall + keep.Up(2) + spire.Up(3.55f) + corners.MirrorX()).Move(0, 0.12f, 0.4f);
}

}  // namespace

Designs Palaces() {
    return {
        {"BuildingAT19", Ballroom},  {"BuildingAT21", CrystalPalace}, {"BuildingAT31", CloudPalace},
        {"BuildingAT54", SunPalace}, {"BuildingAT55", RoyalCastle},
    };
}

}  // namespace fw::content
