/*
 * Models twenty hats and headdresses. Each design function joins pieces to a garment: domes,
 * brims, bands and strands shaped here, with flowers, stars and beads pinned on. The order
 * matters, since the colour of the first piece becomes the one that a tint replaces unless the
 * design sets Key. A design may also set one Pattern, which all its Printed pieces share. MakeHat
 * picks the design by number and then tilts, scales and seats the whole shape at once.
 */
#include "content/dresses/Prints.h"
#include "content/dresses/Tailor.h"
#include "content/dresses/Trimmings.h"
#include "content/dresses/Wardrobe.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace kit::sculpt;
using namespace trim;

// A hat is modelled upright on y = 0, which is the top of the hair, and reaches down into it.

constexpr int kSides = 14;

// The first ring lies at -0.04, inside the hair, so no gap shows under the edge, and the last
// radius of 0 closes the top. A height of 0.1 puts the other rings at 0.03, 0.072, 0.094 and 0.1.
MeshData Dome(float radius, float height) {
    return Turned({{radius, -0.04f},
                   {radius, 0.3f * height},
                   {0.8f * radius, 0.72f * height},
                   {0.45f * radius, 0.94f * height},
                   {0, height}},
                  kSides);
}

/// Padded, so that it shows from the front too. `curl` lifts its rim, and `wave` ripples it.
MeshData Brim(float radius, float curl, float wave = 0) {
    // Runs from the inner edge of the underside round the rim to the inner edge of the top. The
    // corner is picked by rounding, since v * 3 may fall just short of a whole number.
    const Vector2 section[] = {{0.08f, 0}, {radius - 0.008f, 0.004f}, {radius, 0.024f}, {0.08f, 0.026f}};
    return Loft(20, 3, [&](float u, float v) {
        const Vector2 at = section[std::lround(v * 3)];
        // This is 0 at the inner edge and 1 at the rim, so curl and wave leave the part that meets
        // the crown flat. With a radius of 0.15 and a curl of 0.024 the upper rim rises from 0.024
        // to 0.048.
        const float rim = InverseLerp(0.08f, radius, at.x);
        return Vector3(-at.x * std::sin(u * kTau), at.y + rim * (curl + wave * std::cos(u * 5 * kTau)),
                       -at.x * std::cos(u * kTau));
    });
}

// The hoop is scaled by the radius, so the thickness is divided by it first to come out as given.
MeshData Ribbon(const Fabric& fabric, float radius, float height, float thickness) {
    return Moved(Hoop(fabric, thickness / radius, kSides, thickness > 0.02f ? 6 : 4), {0, height, 0},
                 kNoRotation, Vector3(radius));
}

/// A soft cone whose tip falls over to `tip`.
MeshData Peak(float radius, float height, const Vector3& tip) {
    // The tip need not be the highest point: with a height of 0.2 the strand passes through y =
    // 0.17, so a tip at 0.13 hangs down.
    return Strand(
        Through({{0, -0.04f, 0}, {0, 0.45f * height, 0}, {0.3f * tip.x, 0.85f * height, 0.3f * tip.z}, tip}),
        Swelling({radius * 1.1f, radius * 0.68f, radius * 0.34f, 0.004f}),
        {10, 6, 1, [](const Vector3&) { return kForward; }});
}

/// A band that rises to points; it is tallest in front by the share `rake`.
MeshData Points(float radius, float height, int points, float rake) {
    return Loft(points * 2, 1, [=](float u, float v) {
        // The front is at u = 0 and has the full height; the back, at u = 0.5, has height * (1 -
        // rake). A rake of 0.4 leaves 60 percent there, and 0 gives an even band.
        const float tall = height * (1 - rake * (0.5f - 0.5f * std::cos(u * kTau)));
        const float top = tall * (0.55f + 0.3f * HemNotch(Hem::Pointed, u * points)),
                    out = radius + 0.22f * top * v;
        return Vector3(out * std::sin(u * kTau), Mix(-0.04f, top, v), out * std::cos(u * kTau));
    });
}

void BigBow(Garment& hat) {
    hat.Add(Pinned(Bow(kRose), 0.16f, {0, 0.06f, 0.03f}));
    hat.Add(Pinned(Heart(kSnow), 0.034f, {0, 0.06f, 0.08f}));
}

void Tiara(Garment& hat) {
    constexpr float kRadius = 0.102f;
    const auto arch = [&](float bearing, float span, float height) {
        const Curve wire = [=](float t) {
            // The angle swings from bearing + span to bearing - span while the height rises and
            // falls once. The front arch covers -34 to 34 degrees and the side one 32 to 76, so
            // they overlap by 2.
            return FromEuler(0, bearing + span * std::cos(t * kPi), 0) *
                   Vector3(0, height * std::sin(t * kPi), kRadius);
        };
        return Dyed(Strand(wire, [](float) { return 0.011f; }, {4, 7}), kLilac);
    };
    hat.Add(arch(0, 34, 0.135f));
    hat.AddPair(arch(54, 22, 0.08f));
    hat.Add(Pinned(TwoFaced(Heart(kBerry)), 0.045f, {0, 0.066f, kRadius + 0.006f}));
    hat.Add(Pinned(Bead(kPearl), 0.02f, {0, 0.158f, kRadius}));
    hat.AddPair(Pinned(Bead(kPearl), 0.016f, {0.083f, 0.1f, 0.06f}));
    hat.Add(Ribbon(kLilac, kRadius, 0.005f, 0.012f));
}

void FlowerCrown(Garment& hat) {
    hat.Add(Circlet(Flower(kBlush, kGilt), 0.056f, 4, 0.115f, 0.025f, 30));
    // Four more flowers, turned by half of the 90 degrees between neighbours, fill the gaps.
    hat.Add(Moved(Circlet(Flower(kSnow, kRose), 0.046f, 4, 0.115f, 0.02f, 30), kZero, FromEuler(0, 45, 0)));
    hat.Add(Ribbon(kGreenery, 0.1f, 0, 0.018f));
}

void Boppers(Garment& hat) {
    hat.AddPair(Dyed(Strand(Through({{0.03f, -0.04f, 0}, {0.04f, 0.08f, 0.01f}, {0.085f, 0.16f, 0.02f}}),
                            Swelling({0.011f, 0.007f}), {4, 4}),
                     kViolet));
    hat.AddPair(Pinned(TwoFaced(Star(kButter)), 0.06f, {0.095f, 0.185f, 0.02f}, kForward, -18));
    hat.Add(Dome(0.06f, 0.025f), kViolet);
}

void Plumes(Garment& hat) {
    for (int plume = -1; plume <= 1; ++plume) {
        // The middle plume has out = 0, so it stands straight and tallest, while the others bend
        // aside. An outer one is added first, which makes kTeal the key colour.
        const float out = 0.085f * plume, top = plume == 0 ? 0.25f : 0.19f;
        hat.Add(Strand(Through({{0, 0, 0.05f},
                                {0.4f * out, 0.6f * top, 0.02f},
                                {out, top, 0.03f},
                                {1.5f * out, top - 0.01f, 0.1f}}),
                       Swelling({0.012f, 0.036f, 0.046f, 0.034f, 0}),
                       {6, 7, 0.5f, [](const Vector3&) { return Vector3(0, -0.6f, 1); }}),
                plume == 0 ? kSnow : kTeal);
    }
    hat.Add(Pinned(Shell(kGilt), 0.055f, {0, 0.03f, 0.085f}));
}

void RabbitEars(Garment& hat) {
    const Curve path =
        Through({{0.04f, -0.04f, 0}, {0.06f, 0.1f, 0}, {0.085f, 0.21f, 0.01f}, {0.125f, 0.27f, 0.05f}});
    const Profile width = Swelling({0.02f, 0.036f, 0.05f, 0.042f, 0});
    const StrandShape flat{6, 6, 0.45f, [](const Vector3&) { return kForward; }};
    // The first piece is kSnow, which would otherwise become the key colour.
    hat.Key = kBlush;
    hat.AddPair(Dyed(Strand(path, width, flat), kSnow));
    // The lining is the same ear at 0.6 of its width, moved forwards by 0.012 so that it shows in
    // front.
    hat.AddPair(Dyed(Moved(Strand(
                               path, [&](float t) { return 0.6f * width(t); }, flat),
                           {0, -0.012f, 0.012f}),
                     kRose));
    hat.Add(Pinned(Flower(kRose, kButter), 0.045f, {0, 0.025f, 0.05f}));
}

void Antlers(Garment& hat) {
    const auto branch = [&](std::vector<Vector3> path, float girth) {
        hat.AddPair(Dyed(
            Strand(Through(std::move(path)), Swelling({girth, girth, girth * 0.9f, girth * 0.8f, 0}), {5, 4}),
            kBiscuit));
    };
    branch({{0.04f, -0.04f, 0}, {0.07f, 0.09f, 0}, {0.14f, 0.17f, 0}, {0.16f, 0.27f, 0}}, 0.021f);
    // Starts at the second point of the main branch, so the fork has no gap.
    branch({{0.07f, 0.09f, 0}, {0.06f, 0.15f, 0.01f}, {0.055f, 0.21f, 0.02f}}, 0.017f);
    hat.AddPair(Pinned(Leaf(kGreenery), 0.1f, {0, 0.02f, 0.06f}, kForward, -62));
    hat.Add(Pinned(Bead(kCherry), 0.024f, {0, 0.03f, 0.075f}));
}

void RainbowArch(Garment& hat) {
    const Color tones[] = {kRose, kButter, kSky};
    for (int stripe = 0; stripe < 3; ++stripe) {
        const float radius = 0.125f - 0.03f * stripe;
        hat.Add(Strand(
                    [=](float t) {
                        return Vector3(std::cos(t * kPi), 1.15f * std::sin(t * kPi), 0) * radius +
                               Vector3(0, 0.02f, 0.04f);
                    },
                    [](float) { return 0.019f; }, {4, 9, 1, [](const Vector3&) { return kForward; }}),
                tones[stripe]);
    }
    // These sit over the feet of the stripes, which stand at x = 0.125, 0.095 and 0.065.
    hat.AddPair(Dyed(Moved(Egg({0.06f, 0.04f, 0.042f}), {0.088f, 0.012f, 0.045f}), Untinted(kSnow)));
}

void SunHat(Garment& hat) {
    hat.Add(Dome(0.105f, 0.115f), kCream);
    hat.Add(Brim(0.2f, 0, 0.009f), kCream);
    hat.Add(Ribbon(kRose, 0.105f, 0.04f, 0.017f));
    hat.Add(Pinned(Flower(kRose, kGilt), 0.058f, {-0.065f, 0.062f, 0.108f}, {-0.5f, 0.3f, 1}));
}

void TopHat(Garment& hat) {
    hat.Add(
        Turned({{0.085f, -0.04f}, {0.082f, 0.08f}, {0.105f, 0.195f}, {0.098f, 0.205f}, {0, 0.205f}}, kSides),
        kInk);
    hat.Add(Brim(0.15f, 0.024f), kInk);
    // Slightly wider than the crown, which is at most 0.085 at this height, so the band does not
    // sink into it.
    hat.Add(Turned({{0.09f, 0.015f}, {0.088f, 0.066f}}, kSides), kBerry);
    hat.Add(Pinned(Heart(kGilt), 0.033f, {0, 0.048f, 0.09f}));
}

void SailorCap(Garment& hat) {
    hat.Add(Turned({{0.1f, -0.04f}, {0.1f, 0.03f}}, kSides), kCornflower);
    hat.Add(
        Turned({{0.098f, 0.026f}, {0.132f, 0.045f}, {0.132f, 0.066f}, {0.095f, 0.09f}, {0, 0.1f}}, kSides),
        kSnow);
    hat.Add(Moved(Egg({0.088f, 0.012f, 0.07f}), {0, 0.016f, 0.095f}, FromEuler(10, 0, 0)), kInk);
    hat.Add(Pinned(Star(kGilt), 0.036f, {0, 0.066f, 0.134f}, {0, 0.2f, 1}));
}

void WizardHat(Garment& hat) {
    hat.Pattern = print::Stars(kButter);
    // A whole number of repeats round the hat lets the print meet itself at the seam; the number
    // along it may be a fraction.
    hat.Add(Peak(0.1f, 0.25f, {0.1f, 0.27f, 0}), Printed(kInk), {4, 2.6f});
    hat.Add(Brim(0.185f, 0.006f, 0.008f), kInk);
    hat.Add(Ribbon(kGilt, 0.096f, 0.036f, 0.014f));
}

void BobbleHat(Garment& hat) {
    hat.Pattern = print::Hoops(kSnow);
    hat.Add(Dome(0.11f, 0.14f), Printed(kRose), {1, 2});
    hat.Add(Ribbon(kCream, 0.108f, 0.005f, 0.028f));
    hat.Add(Pinned(Bead(kButter, 8), 0.045f, {0, 0.17f, 0}));
}

void Toadstool(Garment& hat) {
    hat.Pattern = print::Dots(kSnow);
    MeshData cap =
        Turned({{0.145f, 0.005f}, {0.15f, 0.04f}, {0.122f, 0.095f}, {0.068f, 0.13f}, {0, 0.14f}}, kSides);
    // Lays the print on from above, so that the dots are not pinched where the cap closes. The
    // factor falls from 10.85 at the rim to 6.8 at the top, which makes the dots grow towards the
    // middle. The uvs run past 0 to 1, so this print has to repeat.
    for (std::size_t i = 0; i < cap.Uvs.size(); ++i)
        cap.Uvs[i] = Vector2(cap.Positions[i].x, cap.Positions[i].z) * (11 - 30 * cap.Positions[i].y);
    hat.Add(cap, Printed(kCherry));
    hat.Add(Turned({{0.09f, -0.04f}, {0.1f, -0.005f}, {0.146f, 0.007f}}, kSides), kCream);
}

void RangerHat(Garment& hat) {
    hat.Add(Dome(0.095f, 0.125f), kMint);
    MeshData brim = Brim(0.16f, 0);
    // Raises the sides and lowers the front and back: at 0.16 from the middle, x adds 0.031 and z
    // takes away 0.023.
    for (Vector3& point : brim.Positions) point.y += 1.2f * point.x * point.x - 0.9f * point.z * point.z;
    hat.Add(brim, kMint);
    hat.Add(Ribbon(kCocoa, 0.096f, 0.044f, 0.014f));
    hat.Add(Pinned(Leaf(kCherry, 0.2f), 0.18f, {-0.07f, 0.04f, 0.075f}, {-0.6f, 0, 1}, 18));
}

void Crown(Garment& hat) {
    hat.Add(Dome(0.085f, 0.105f), kCherry);
    // Points, beads and gems all number 6 and have to change together.
    hat.Add(Points(0.095f, 0.14f, 6, 0), kGilt);
    hat.Add(Circlet(Bead(kPearl, 5), 0.017f, 6, 0.126f, 0.145f));
    hat.Add(Circlet(Gem(kTeal), 0.025f, 6, 0.113f, 0.062f));
    hat.Add(Ribbon(kPearl, 0.1f, 0.005f, 0.022f));
}

void PartyHat(Garment& hat) {
    hat.Pattern = print::Candy(kButter);
    hat.Add(Turned({{0.098f, -0.03f}, {0.05f, 0.1f}, {0, 0.23f}}, kSides), Printed(kTeal), {3, 2.5f});
    hat.Add(Circlet(Bead(kRose, 5), 0.026f, 10, 0.086f, 0.01f));
    hat.Add(Pinned(Bead(kRose, 7), 0.033f, {0, 0.235f, 0}));
}

void Nightcap(Garment& hat) {
    hat.Pattern = print::NightSky(kButter, kSnow);
    hat.Add(Peak(0.105f, 0.2f, {0.17f, 0.13f, 0}), Printed(kSky), {4, 3});
    hat.Add(Ribbon(kSnow, 0.104f, 0.005f, 0.026f));
    hat.Add(Pinned(TwoFaced(Star(kGilt)), 0.048f, {0.185f, 0.11f, 0}));
}

void CakeHat(Garment& hat) {
    hat.Pattern = print::Sprinkles(kSky, kBerry, kButter);
    hat.Add(Turned({{0.1f, 0.05f},
                    {0.122f, 0.075f},
                    {0.105f, 0.108f},
                    {0.075f, 0.112f},
                    {0.078f, 0.14f},
                    {0.04f, 0.165f},
                    {0, 0.18f}},
                   kSides),
            Printed(kBlush), {6, 2});
    // Untinted, like the cherry, so that a tint leaves both as they are.
    hat.Add(Points(0.085f, 0.075f, 10, 0), Untinted(kBiscuit));
    hat.Add(Pinned(Bead(Untinted(kCherry), 7), 0.03f, {0, 0.198f, 0}));
}

void Bluebell(Garment& hat) {
    hat.Add(Loft(24, 5,
                 [](float u, float v) {
                     const Profile bell = Swelling({0.165f, 0.112f, 0.1f, 0.07f, 0});
                     // Cuts the rim into six petals: the notch counts in full at v = 0, by a fifth
                     // at v = 0.2 and not at all from 0.25, so the rest of the bell stays round.
                     // The 24 segments give each petal four.
                     const float up = v + 0.17f * HemNotch(Hem::Pointed, u * 6) * std::max(1 - 4 * v, 0.0f);
                     return Vector3(-bell(up) * std::sin(u * kTau), 0.15f * SmoothStep(-0.1f, 1.05f, up),
                                    -bell(up) * std::cos(u * kTau));
                 }),
            kLilac);
    hat.Add(Circlet(Leaf(kGreenery), 0.085f, 5, 0, 0.158f, -112));
    hat.Add(Strand(Through({{0, 0.14f, 0}, {0.005f, 0.2f, 0}, {0.05f, 0.225f, 0}}),
                   Swelling({0.014f, 0.009f}), {5, 4}),
            kGreenery);
}

}  // namespace

Garment MakeHat(int number) {
    // The first eight designs of the table sit straight; from number 9, SunHat, they sit 0.024
    // lower and lean by 4 degrees. A design inserted among the first eight needs this count
    // raised.
    constexpr int kHeaddresses = 8;
    constexpr void (*kDesigns[])(Garment&) = {Tiara,      BigBow,    FlowerCrown, Boppers,   Plumes,
                                              RabbitEars, Antlers,   RainbowArch, SunHat,    TopHat,
                                              SailorCap,  WizardHat, BobbleHat,   Toadstool, RangerHat,
                                              Crown,      PartyHat,  Nightcap,    CakeHat,   Bluebell};
    Garment hat;
    // The number has to be from 1 to 20, as it indexes the table directly.
    kDesigns[number - 1](hat);
    const float jaunt = number > kHeaddresses ? -4 : 0;
    // Done last, so that each design can place its pieces on an upright hat and they all tilt
    // together.
    hat.Shape = Moved(std::move(hat.Shape), {0, number > kHeaddresses ? -0.004f : 0.02f, -0.005f},
                      FromEuler(-12, 0, jaunt), Vector3(1.15f, 1.05f, 1.15f));
    return hat;
}

}  // namespace fw::content
