/*
 * Builds the legwear that goes with numbered clothes. Design chains calls on a Hosier, which
 * gathers pieces round a single leg on the origin; MakeLegwear then has OnEveryLeg copy that leg
 * to each footing and give the points their skin weights. Radii come from LegRadius plus a small
 * gap, so pieces fit the leg at whatever height they are given. MakeShoe and MakeAnklet stand
 * apart: they use fixed radii and are placed on no leg here.
 */
#include "content/dresses/Prints.h"
#include "content/dresses/Tailor.h"
#include "content/dresses/Trimmings.h"
#include "content/dresses/Wardrobe.h"
#include "content/ponies/Figure.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace kit::sculpt;
using namespace trim;
using enum Hem;
using pony::LegRadius;

constexpr int kSides = 10;
constexpr float kEase = 0.01f;

/// Dresses one right leg that stands on the origin. Places are heights.
class Hosier {
public:
    explicit Hosier(Print print = {}) : mLeg{.Pattern = std::move(print)} {}

    /// `puff` swells its middle.
    Hosier& Sock(float from, float to, const Fabric& fabric, float puff = 0) {
        constexpr float kRepeat = 0.09f;
        // Long or puffed socks get three rows so that they can bend. The inner rings then lie at
        // sin 60°, so a puff of 0.016 adds about 0.014 there.
        const int rows = to - from > 0.13f || puff > 0 ? 3 : 2;
        std::vector<Vector2> outline;
        for (int row = 0; row <= rows; ++row) {
            const float height = Mix(from, to, static_cast<float>(row) / rows);
            // The sine is zero at both ends, so even a puffed sock closes to the plain radius and
            // meets a boot that stops at the same height.
            outline.emplace_back(LegRadius(height) + kEase + puff * std::sin(kPi * row / rows), height);
        }
        // Five whole repeats go round, so the print meets itself where the cloth closes. Upwards
        // the count follows the length, which keeps the print one size: 0.055 to 0.19 gives 0.135
        // / 0.09 = 1.5 repeats.
        mLeg.Add(Turned(outline, kSides), fabric, {5, (to - from) / kRepeat});
        return *this;
    }

    /// A sock with a sole.
    Hosier& Boot(float to, const Fabric& fabric, const Fabric& sole) {
        const float radius = LegRadius(0) + kEase;
        // The cloth starts at 0.022 and the sole reaches up to 0.026, so they overlap without a
        // slit. `to` has to lie above 0.022.
        Sock(0.022f, to, fabric);
        // The outline starts on the axis, which closes the boot underneath.
        mLeg.Add(Turned({{0, -0.002f}, {radius + 0.004f, 0}, {radius + 0.002f, 0.026f}}, kSides), sole);
        return *this;
    }

    Hosier& Cuff(float height, float thickness, const Fabric& fabric) {
        const float radius = LegRadius(height);
        // The edges lie 0.007 off the leg, less than the 0.01 of a sock, so they sink into the
        // cloth while the middle bulges over it. A thickness of 0.01 bulges to 0.018 and spans
        // 0.013 up and down.
        mLeg.Add(Turned({{radius + 0.007f, height - thickness * 1.3f},
                         {radius + kEase + thickness * 0.8f, height},
                         {radius + 0.007f, height + thickness * 1.3f}},
                        kSides),
                 fabric);
        return *this;
    }

    /// It hangs down for a negative `rise`.
    Hosier& Frill(float height, float rise, Hem edge, const Fabric& fabric) {
        constexpr int kWaves = 6;
        // Two columns a wave land exactly on the notches and tips of a pointed hem; scallops take
        // a third for their rounding.
        mLeg.Add(Loft(kWaves * (edge == Scalloped ? 3 : 2), 1,
                      [&](float u, float v) {
                          // HemNotch gives 1.5 in a pointed notch, so the reach there drops to 1 -
                          // 0.45 * 1.5 = 0.325: a rise of 0.06 gets to 0.06 at the tips but only
                          // about 0.02 between them. Flare and height both follow the reach, which
                          // keeps notches and tips on one slope.
                          const float reach = v * (1 - 0.45f * HemNotch(edge, u * kWaves));
                          const float radius = LegRadius(height) + kEase + 0.028f * reach;
                          return Vector3(radius * std::sin(u * kTau), height + rise * reach,
                                         radius * std::cos(u * kTau));
                      }),
                 fabric);
        return *this;
    }

    /// `around` is in degrees from the front towards the outside.
    Hosier& Pin(const MeshData& ornament, float size, float height, float around = 25) {
        const Vector3 outwards = FromEuler(0, around, 0) * kForward;
        // The 0.018 sets an ornament 0.008 outside a plain sock. Puffs and cuffs are not counted
        // in.
        mLeg.Add(Pinned(ornament, size, outwards * (LegRadius(height) + 0.018f) + kUp * height, outwards));
        return *this;
    }

    Hosier& Ring(const MeshData& ornament, float size, int count, float height) {
        mLeg.Add(Circlet(ornament, size, count, LegRadius(height) + 0.012f, height));
        return *this;
    }

    Garment OnEveryLeg() const {
        Garment all{.Pattern = mLeg.Pattern};
        // The x scale mirrors the copy for the other side, so what Pin turned to the outside stays
        // outside there too.
        for (int leg = 0; leg < pony::kLegCount; ++leg)
            all.Add(Moved(mLeg.Shape, pony::FootingOf(leg), kNoRotation, {pony::SideOf(leg), 1, 1}));
        // Weights depend on where a point ends up, so they wait until the legs stand on their
        // footings. One is pushed per position, in the same order, so add no shapes after this.
        for (const Vector3& point : all.Shape.Positions) all.Shape.Skin.push_back(pony::LegSkinAt(point));
        return all;
    }

private:
    Garment mLeg;
};

/// Each goes with the clothes of its number, if there are any.
Hosier Design(int number) {
    // Numbers without a case, such as 13, take the default. Each chain ends in a reference to a
    // temporary, which the return by value copies in time; returning a reference would dangle. A
    // Hosier holds one print, so the Printed fabrics of a design share it.
    switch (number) {
        case 2: return Hosier().Cuff(0.095f, 0.016f, kTeal).Pin(Heart(kSnow), 0.026f, 0.095f);
        case 3:
            return Hosier(print::Dots(kSnow))
                .Sock(0.055f, 0.14f, Printed(kRose))
                .Frill(0.14f, 0.03f, Scalloped, kSnow);
        case 4:
            return Hosier(print::Hoops(kSnow))
                .Sock(0.055f, 0.19f, Printed(kCornflower))
                .Cuff(0.19f, 0.01f, kCherry);
        case 5:
            return Hosier(print::Quilt(kRose, kRose))
                .Boot(0.2f, Printed(Lighter(kBlush)), kRose)
                .Cuff(0.055f, 0.012f, kRose);
        case 6: return Hosier().Boot(0.12f, kInk, kGilt).Pin(Star(kGilt), 0.036f, 0.1f);
        case 7:
            return Hosier()
                .Boot(0.17f, kWood, kCocoa)
                .Frill(0.175f, -0.045f, Straight, kBiscuit)
                .Pin(Button(kGilt), 0.016f, 0.08f, 70);
        case 8:
            return Hosier(print::Zigzag(kSnow, kButter))
                .Sock(0.05f, 0.19f, Printed(kCherry), 0.016f)
                .Cuff(0.19f, 0.014f, kCream);
        case 9:
            return Hosier()
                .Frill(0.13f, -0.07f, Scalloped, kButter)
                .Frill(0.125f, 0.045f, Pointed, kGreenery);
        case 10:
            return Hosier(print::Hoops(Darker(kSteel)))
                .Boot(0.19f, Printed(kSteel), kGilt)
                .Pin(Gem(kGilt), 0.042f, 0.185f, 0);
        case 11:
            return Hosier()
                .Sock(0.05f, 0.21f, kLilac)
                .Frill(0.075f, -0.04f, Scalloped, kSnow)
                .Pin(Bead(kPearl, 5), 0.017f, 0.18f);
        case 12: return Hosier().Cuff(0.15f, 0.009f, kBerry).Pin(Bow(kBerry), 0.05f, 0.15f);
        case 14:
            return Hosier(print::Raindrops(kSnow))
                .Boot(0.16f, Printed(kGold), kCornflower)
                .Cuff(0.16f, 0.012f, kCornflower);
        case 15:
            return Hosier(print::Hoops(kCocoa))
                .Sock(0.055f, 0.21f, Printed(kGold))
                .Cuff(0.07f, 0.024f, kCream);
        case 17:
            return Hosier(print::Pips(kCream))
                .Boot(0.13f, Printed(kCherry), kCherry)
                .Frill(0.14f, -0.05f, Pointed, kGreenery);
        case 18:
            return Hosier(print::Scales(kMint))
                .Sock(0.08f, 0.21f, Printed(kTeal))
                .Frill(0.09f, -0.065f, Pointed, kLilac);
        case 20:
            return Hosier()
                .Boot(0.13f, kCherry, kGilt)
                .Cuff(0.14f, 0.026f, kSnow)
                .Pin(Gem(kGilt), 0.028f, 0.07f);
        case 21: return Hosier(print::Rainbow()).Sock(0.05f, 0.2f, Printed(kRose), 0.014f);
        case 22:
            return Hosier(print::Gingham(kCherry))
                .Sock(0.055f, 0.13f, Printed(kSnow))
                .Cuff(0.13f, 0.011f, kCherry);
        // Boot and sock meet at 0.06 with the same radius, so one runs on from the other without a
        // step.
        case 26:
            return Hosier()
                .Boot(0.06f, kInk, kInk)
                .Sock(0.06f, 0.15f, kSnow)
                .Pin(Button(kInk), 0.012f, 0.085f)
                .Pin(Button(kInk), 0.012f, 0.12f);
        case 27:
            return Hosier(print::Harlequin(kButter))
                .Boot(0.16f, Printed(kViolet), kBerry)
                .Frill(0.16f, 0.05f, Pointed, kBerry)
                .Pin(Bead(kGilt, 5), 0.02f, 0.04f, 0);
        case 28:
            return Hosier(print::Snowflakes(kSnow))
                .Boot(0.12f, Printed(kSky), kSnow)
                .Ring(Gem(kSnow), 0.042f, 7, 0.135f);
        case 29:
            return Hosier(print::Tartan(kPine, kButter))
                .Boot(0.09f, kWood, kCream)
                .Sock(0.09f, 0.16f, Printed(kMint), 0.008f);
        case 32:
            return Hosier().Cuff(0.1f, 0.008f, kGilt).Cuff(0.13f, 0.008f, kRose).Cuff(0.16f, 0.008f, kTeal);
        case 33:
            return Hosier(print::Scales(kLime))
                .Boot(0.2f, Printed(kLeaf), kPine)
                .Pin(Gem(kCream), 0.028f, 0.03f, -30)
                .Pin(Gem(kCream), 0.028f, 0.03f, 0)
                .Pin(Gem(kCream), 0.028f, 0.03f, 30);
        case 35:
            return Hosier(print::NightSky(kButter, kSnow))
                .Boot(0.08f, kCream, kButter)
                .Sock(0.08f, 0.22f, Printed(kCornflower))
                .Pin(Bead(kButter), 0.028f, 0.06f, 0);
        case 36:
            return Hosier(print::Bars(kWood))
                .Boot(0.09f, Printed(kBiscuit), kBiscuit)
                .Cuff(0.105f, 0.026f, kBlush)
                .Pin(Bead(kCherry, 5), 0.019f, 0.14f);
        case 39:
            return Hosier()
                .Cuff(0.11f, 0.009f, kLeaf)
                .Pin(Flower(kRose, kButter), 0.036f, 0.11f, 0)
                .Pin(Flower(kSnow, kTangerine), 0.032f, 0.11f, 70);
        // The two puffs overlap by 0.01 where both are narrow, which leaves a waist between them.
        case 40:
            return Hosier(print::Bars(kSnow))
                .Sock(0.05f, 0.13f, Printed(kTeal), 0.016f)
                .Sock(0.12f, 0.2f, Printed(kTeal), 0.016f);
        case 41:
            return Hosier()
                .Boot(0.17f, kCherry, kCornflower)
                .Frill(0.15f, 0.06f, Pointed, kGilt)
                .Pin(Star(kSnow), 0.028f, 0.085f);
        case 42:
            return Hosier(print::Harlequin(kViolet))
                .Sock(0.055f, 0.19f, Printed(kBlush))
                .Cuff(0.19f, 0.014f, kCream)
                .Pin(Leaf(kCherry), 0.06f, 0.125f, 80);
        case 44: return Hosier(print::Daisies(kSnow, kBerry)).Boot(0.2f, Printed(kPeach), kBerry);
        case 45: return Hosier().Ring(Bead(Lighter(kSky, 0.75f), 6), 0.044f, 5, 0.095f);
        case 48:
            return Hosier(print::Candy(kSnow)).Boot(0.19f, Printed(kRose), kGilt).Cuff(0.19f, 0.011f, kGilt);
        // The tiers reach down to 0.135, 0.095 and 0.055, so the tips of each cover the start of
        // the next by 0.015.
        case 49:
            return Hosier()
                .Frill(0.19f, -0.055f, Scalloped, kTangerine)
                .Frill(0.15f, -0.055f, Scalloped, kButter)
                .Frill(0.11f, -0.055f, Scalloped, kCherry);
        default:
            return Hosier()
                .Boot(0.075f, kButter, kGilt)
                .Frill(0.07f, 0.045f, Pointed, kGilt)
                .Pin(Gem(kSky), 0.03f, 0.06f, 10);
    }
}

}  // namespace

Garment MakeLegwear(int number) {
    return Design(number).OnEveryLeg();
}

// Both are cut wide enough to go over any boot.

Garment MakeShoe() {
    Garment shoe{.Pattern = print::Dots(kSnow)};
    shoe.Add(Turned({{0.099f, 0.02f}, {0.095f, 0.072f}, {0.064f, 0.092f}}, kSides), Printed(kBerry),
             {6, 0.8f});
    // The sole's rim ends at 0.022, just above the 0.02 where the upper starts, and at the same
    // radius, so the two join without a gap.
    shoe.Add(Turned({{0, -0.004f}, {0.101f, -0.002f}, {0.099f, 0.022f}}, kSides), kSnow);
    shoe.Add(Pinned(Heart(kGilt), 0.034f, {0, 0.062f, 0.098f}, {0, 0.25f, 1}));
    return shoe;
}

Garment MakeAnklet() {
    constexpr float kHeight = 0.15f;
    constexpr float kRadius = 0.088f;
    Garment anklet;
    anklet.Add(Circlet(Bead(kLilac, 5), 0.026f, 10, kRadius, kHeight));
    anklet.Add(Pinned(Star(kGilt), 0.036f, {0, kHeight - 0.03f, kRadius + 0.02f}));
    return anklet;
}

}  // namespace fw::content
