#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design Ballroom() {
    const Shape bay = ArchWindow(0.55f, 1.25f, kGold).Up(0.6f);
    const Shape hall = Walls({2.9f, 2.4f, 4.2f}, kSnow, kBlush) +
                       GableRoof({2.9f, 1.5f, 4.2f}, kBerry, kSnow, kGold).Up(2.4f) +
                       OnSides(bay.Row(3, kRight * 1.25f), 2.9f) +
                       OnBack(Slit(0.7f, 1.4f, kGold).Up(0.9f), 4.2f);
    const Shape spire =
        Walls({1.6f, 4.4f, 1.5f}, Lighter(kBlush)) + Ledge(1.85f, 1.75f, 0.16f, kGold).Up(4.35f) +
        ConeRoof(0.72f, 2.1f, kBerry, 3, kLow).Up(4.55f) + PlumpHeart(0.55f, kGold).Up(6.9f) +
        OnFront(Door(0.85f, 1.45f, kBerry, kGold) + HeartWindow(0.8f, kGold).Up(2.45f), 1.5f) +
        Slit(0.4f, 0.7f).Ring(4, 0.81f).Up(3.35f);
    return Plot(4, 8, kCream) + hall.Move(0, 0, 1.5f) + spire.Move(0, 0, -1.1f) +
           Turret(0.33f, 1.3f, {.Wall = kSnow, .Roof = kBerry, .Trim = kGold})
               .Move(1.42f, 1.9f, -0.62f)
               .MirrorX() +
           Runner(0.95f, 2.1f, -2.88f, kBerry) +
           Shrub(0.3f, kRose).Row(3, kForward * 0.75f).Move(1.2f, 0, -2.8f).MirrorX();
}

Design CrystalPalace() {
    const Color ice = Mix(kSky, kCornflower, 0.2f);
    const auto spire = [](float radius, float height, const Color& color) {
        const float shoulder = height - radius * 3;
        return Lathe({{radius, 0}, {radius * 0.9f, shoulder}}, 6)
                   .Faceted()
                   .Gradient(Lighter(color, 0.25f), kSnow) +
               Lathe({{radius * 0.9f, -radius * 0.5f}, {radius * 1.3f, 0}, {0, radius * 3}}, 6)
                   .Faceted()
                   .Gradient(color, Lighter(color, 0.5f))
                   .Up(shoulder) +
               Slit(radius * 0.45f, radius * 0.95f).Ring(6, radius * 0.81f).Up(shoulder - radius * 1.7f);
    };
    const Shape flake = (Flat(outline::Leaf(0.14f, 0.55f, 4)) +
                         Flat(outline::Leaf(0.08f, 0.22f, 4)).TurnZ(50).MirrorX().Up(0.26f))
                            .Rosette(6)
                            .TwoSided()
                            .Paint(kSnow.WithAlpha(0));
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
    return Design(Plot(4, 6, Lighter(kSky, 0.7f)) + palace.Move(0, 0, 0.75f) +
                  cluster.Move(1.3f, 0, -2.25f).MirrorX() + Runner(0.9f, 1.6f, -2.1f, kSky))
        .Spinning(flake, {0, 7.05f, 1.15f}, kForward, 20);
}

Design CloudPalace() {
    const auto tower = [](float radius, float height, const Color& roof) {
        return Lathe({{radius, 0}, {radius, height - 0.25f}}, kLow).Paint(kSnow) +
               Lathe({{radius, -0.3f}, {radius * 1.18f, 0}}, kLow).Paint(kGold).Up(height) +
               ConeRoof(radius * 1.05f, radius * 2.8f, roof, radius > 0.6f ? 3 : 0, kLow).Up(height) +
               Slit(radius * 0.5f, radius * 0.9f, kGold).Ring(4, radius).Up(height - 0.5f - radius);
    };
    const Shape keep =
        tower(0.8f, 3.2f, kRose) + PlumpStar(0.4f).Up(5.75f) + Porch(kGold, kSnow).Move(0, 0.45f, -0.5f);
    const Shape sides =
        (tower(0.45f, 2.3f, kSky) + Flag(0.55f, kRose).Up(3.55f)).Move(1.15f, 0, -0.15f).MirrorX();
    const Shape clouds =
        (Cloudlet(1.15f).Move(1.25f, 0, -0.6f) + Cloudlet(1.1f).TurnY(25).Move(1.3f, 0, 0.9f)).MirrorX();
    const Shape stairs = Many(5, [](int i) {
        return Box({0.85f, 0.16f * (i + 1), 0.24f}).Open().Paint(kRainbow[i]).Move(0, 0, -1.75f + 0.24f * i);
    });
    return Plot(5, 4, Lighter(kSky, 0.3f)) + clouds + stairs +
           Lathe({{1.3f, 0}, {1.6f, 0.4f}, {0, 0.6f}}, kLow).Scale(1, 1, 0.7f).Paint(kSnow).Move(0, 0, 0.3f) +
           (keep + sides).Move(0, 0.4f, 0.25f) +
           RainbowArch(2.42f, 0.7f, 0.25f, 12).Scale(1, 1.75f, 1).Move(0, 0.3f, 1.3f);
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
    const Shape sun = StarDecal(0.36f, kTangerine) + StarDecal(0.36f, kTangerine).TurnZ(36) +
                      Flat(outline::Circle(0.22f, 10)).Paint(kButter.WithAlpha(0.2f)).Move(0, 0, -0.03f);
    const Shape portal =
        Extrude(outline::Arch(1.55f, 2.7f, 8), 0.5f).Open().Paint(kSnow) +
        OnFront(Gate(0.95f, 1.4f, kTeal, kGold) + sun.Up(2.2f) + Steps(1.1f, 2, kBlush), 0.5f);
    const Shape dome = Lathe({{0.88f, 0}, {0.88f, 0.7f}}, kMedium).Paint(kSnow) +
                       Slit(0.22f, 0.36f, kGold).Ring(6, 0.88f).Up(0.2f) +
                       OnionRoof(1, 2.3f, kTeal, kMint, 14).Up(0.68f) + Flag(0.6f, kGold).Up(2.95f);
    return Plot(5, 4, kSand) +
           (hall + portal.Move(0, 0, -1.15f) + dome.Up(2) + minaret.Move(1.95f, 0, -1.05f).MirrorX() +
            OnionRoof(0.42f, 0.95f, kGold, kButter, kLow).Move(1.35f, 2, 0.6f).MirrorX())
               .Move(0, 0, 0.55f) +
           Shrub(0.28f).Move(1.25f, 0, -1.45f).MirrorX();
}

Design RoyalCastle() {
    const TowerStyle corner{.Wall = kCream, .Roof = kViolet, .Trim = kGold, .Flag = kBerry, .Sides = kLow};
    const Shape wall =
        Walls({4.2f, 2, 2.9f}, kCream) + Merlons(3.1f, 6, 0.22f, kSnow).Move(0, 2, 1.34f).MirrorZ() +
        Merlons(2, 4, 0.22f, kSnow).TurnY(90).Move(1.99f, 2, 0).MirrorX() +
        OnFront(
            Gate(1.05f, 1.45f, kBerry, kGold) + Banner(0.42f, 0.95f, kViolet).Move(1.15f, 1.75f, 0).MirrorX(),
            2.9f);
    const Shape keep = Box({2.3f, 1.6f, 1.5f}).Open().Paint(kBlush) +
                       Ledge(2.5f, 1.7f, 0.15f, kGold).Up(1.55f) +
                       OnFront(Slit(0.36f, 0.7f).Row(3, kRight * 0.7f).Up(0.55f), 1.5f);
    const Shape spire = Lathe({{0.68f, 0}, {0.68f, 1.5f}}, 10).Paint(kCream) +
                        OnRound(HeartDecal(0.5f), 0.68f, 0.75f) + ConeRoof(0.75f, 1.8f, kRose, 3).Up(1.5f) +
                        Crown(0.3f).Up(3.12f);
    const Shape back = Lathe({{0.5f, 0}, {0.5f, 3.9f}}, kLow).Paint(kCream) +
                       ConeRoof(0.55f, 1.5f, kRose, 0, kLow).Up(3.9f) +
                       Slit(0.26f, 0.45f).Move(0, 3.1f, -0.5f);
    return Plot(6, 5, kWater) + Ledge(5.5f, 3.9f, 0.16f, kLime).Move(0, 0, 0.35f) +
           Box({1.1f, 0.2f, 1.3f}).Open().Stripes({kBiscuit, kSand}, 5, kForward).Move(0, 0, -1.75f) +
           (wall + keep.Up(2) + spire.Up(3.65f) +
            (Tower(0.58f, 2.8f, corner).Move(2.1f, 0, -1.3f) + back.Move(1.85f, 0, 1.3f)).MirrorX())
               .Move(0, 0.12f, 0.4f);
}

}  // namespace

Designs Palaces() {
    return {
        {"BuildingAT19", Ballroom},  {"BuildingAT21", CrystalPalace}, {"BuildingAT31", CloudPalace},
        {"BuildingAT54", SunPalace}, {"BuildingAT55", RoyalCastle},
    };
}

}  // namespace fw::content
