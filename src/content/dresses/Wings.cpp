/*
 * Shapes a right wing by number, flat around z = 0 with its root at the origin, then has
 * MountedWings make the pair and bind it to its joints. Most wings are built from vanes: an
 * outline runs from root to tip and back, Spread turns it into a mesh, and Fan and Coverts lay out
 * rows of these. The print functions measure in the same vane coordinates, with the root at (0, 0)
 * and the tip at (0, 1), so they fit vanes of differing size. Each returns three distances, one
 * per ink, that fall below zero where the ink goes.
 */
#include "content/dresses/Motifs.h"
#include "content/dresses/Trimmings.h"
#include "content/dresses/Wardrobe.h"
#include "content/dresses/WingRig.h"
#include "content/kit/Palette.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace kit::sculpt;
using namespace motif;

/// Points along a vane: a shape that grows from (0, 0) to (0, 1).
using Outline = Vector2 (*)(float around);

Vector2 Round(float t) {
    // Corners crowd towards the tip, where the outline bends most.
    const float angle = t * kTau + 0.45f * std::sin(t * kTau);
    const float up = 0.5f - 0.5f * std::cos(angle);
    return {std::sin(angle) * (0.22f + 0.42f * up), up};
}

// Multiplying by the sine a second time draws in both ends but leaves the half width at 0.5 in the
// middle.
Vector2 Pointed(float t) {
    const float across = std::sin(t * kTau);
    return {across * (0.22f + 0.28f * std::abs(across)), 0.5f - 0.5f * std::cos(t * kTau)};
}

// Eight frills, each dipping 7 percent towards the root. The tip falls on a crest and keeps its
// full height.
Vector2 Frilled(float t) {
    return Round(t) * (1 - 0.07f * (1 - std::abs(std::cos(t * 8 * kPi))));
}

// The notch is 1 at the tip and fades out 0.15 to either side, so the middle stands at 0.81 while
// the lobe at t = 0.35 stands at about 0.96.
Vector2 HeartShaped(float t) {
    const float notch = SmoothStep(0.15f, 0, std::abs(t - 0.5f));
    return Round(t) * Vector2(1, 1.05f - 0.24f * notch);
}

// Meant for vanes of four corners, sampled at quarters; the remainder brings t = 1 back to the
// root.
Vector2 Faceted(float t) {
    const Vector2 corners[] = {{0, 0}, {0.5f, 0.7f}, {0, 1}, {-0.5f, 0.7f}};
    return corners[std::lround(t * 4) % 4];
}

struct Vane {
    Outline Shape = Round;
    int Corners = 10;
    /// How far each face bulges; 0 makes a single sheet.
    float Bulge = 0.014f;
};

/// A vane pointing `angle` degrees above level. Its print runs from v = 0 at the root to 1 at the tip.
MeshData Spread(const Vane& vane, float angle, float length, float width, const Fabric& fabric,
                float layer = 0) {
    // Cushion works around the origin, so the outline is shifted down by this much, and both the
    // print coordinates and the mesh are shifted back by the same amount.
    const Vector2 middle(0, 0.6f);
    MeshData mesh = Cushion([&](float t) { return vane.Shape(t) - middle; }, vane.Corners,
                            vane.Bulge > 0 ? 0.25f : 0.1f, 1);
    // The root lands on (0.5, 0) and the tip on (0.5, 1); Inked takes the 0.5 off again.
    for (Vector2& uv : mesh.Uvs) uv += middle + Vector2(0.5f, 0);
    mesh = Moved(Dyed(mesh, fabric), Vector3(middle, 0));
    // A shaded rim tells feathers of one colour apart.
    for (int corner = 0; corner <= vane.Corners && vane.Bulge > 0; ++corner)
        mesh.Colors[corner].a = Mix(0.4f, 0.9f, mesh.Positions[corner].y);
    // Comes after the rim is shaded, so that the back gets the same shading and print coordinates.
    if (vane.Bulge > 0) mesh = trim::TwoFaced(mesh);
    // Vanes grow towards +y, hence the 90 degrees. The factor 4 undoes the cushion height of 0.25,
    // so a bulge of 0.014 comes out as 0.014.
    return Moved(mesh, {0, 0, layer}, FromEuler(0, 0, angle - 90),
                 {width, length, std::max(vane.Bulge, 0.01f) * 4});
}

/// Feathers from the longest, on top, down to the shortest.
void Fan(Garment& wing, const Vane& vane, const std::vector<Color>& tones, float top, float step,
         float length, float width) {
    // Dividing by the count means that the full 42 percent is never taken off: the last of four
    // feathers keeps 0.685 of the length.
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const float place = static_cast<float>(i);
        wing.Add(Spread(vane, top - step * place, length * (1 - 0.42f * place / tones.size()), width,
                        Printed(tones[i])));
    }
}

void Coverts(Garment& wing, const Color& tone, float length) {
    // The lengths come to about 1, 0.89 and 0.78 of the given one. A bulge of 0.03 lifts these
    // short feathers above the roots of the long ones.
    for (float angle : {52.0f, 24.0f, -4.0f})
        wing.Add(Spread({Round, 7, 0.03f}, angle, length * (0.8f + angle / 260), 0.095f, tone));
}

// Inks left out stay clear, and their distances are a constant 1, which is outside any shape.
Print Inked(Vector3 (*distances)(Vector2), const Color& first, const Color& second = kClear,
            const Color& third = kClear) {
    return {[distances](Vector2 uv) { return distances(uv - Vector2(0.5f, 0)); },
            {first, second, third},
            64,
            false};
}

// Inks the tip beyond a curved edge, at 0.8 in the middle and 0.72 where x is 0.4.
Vector3 Dipped(Vector2 at) {
    return {0.8f - 0.5f * at.x * at.x - at.y, 1, 1};
}

// Nested discs, so later inks have to lie over earlier ones. Halving x widens the eye to make up
// for a narrow feather.
Vector3 Eyespot(Vector2 at) {
    const Vector2 eye = (at - Vector2(0, 0.76f)) * Vector2(0.5f, 1);
    return {Disc(eye, 0.16f), Disc(eye, 0.11f), Disc(eye + Vector2(0, 0.02f), 0.06f)};
}

// The border is all that lies outside an oval. Using the absolute x mirrors the dots, so three
// discs give five dots, all on the border.
Vector3 Bordered(Vector2 at) {
    const float border = 0.34f - glm::length((at - Vector2(0, 0.46f)) * Vector2(1, 0.9f));
    const Vector2 half(std::abs(at.x), at.y);
    return {Drop(Vector2(at.x, 0.5f - at.y), 0.22f), border,
            std::min({Disc(half - Vector2(0, 0.91f), 0.04f), Disc(half - Vector2(0.18f, 0.865f), 0.036f),
                      Disc(half - Vector2(0.33f, 0.75f), 0.03f)})};
}

// The maximum keeps the ribs above 0.15, and the minimum joins them to the midrib. Ribs climb as
// they leave the midrib; dividing by 5 returns their distance to vane units.
Vector3 Veined(Vector2 at) {
    const float ribs = std::max(Stripes((at.y - std::abs(at.x) * 0.45f) * 5, 0.1f) / 5, 0.15f - at.y);
    return {0.8f - at.y, std::min(std::abs(at.x) - 0.025f, ribs), 1};
}

// The uneven scale suits a vane 0.24 wide and 0.32 long, where a spot's radius is about 0.027 in
// both directions.
Vector3 Spotted(Vector2 at) {
    return {Disc(Staggered(at * Vector2(1.8f, 2.4f)), 0.2f) / 2.2f, 1, 1};
}

Vector3 Hearted(Vector2 at) {
    return {Heart(at - Vector2(0, 0.58f), 0.32f), Heart(at - Vector2(0, 0.58f), 0.17f), 1};
}

Vector3 Starry(Vector2 at) {
    const Vector2 square = at * Vector2(0.7f, 1);
    return {0.55f - at.y + 0.04f * std::sin(at.x * 22), Moon(square - Vector2(0, 0.76f), 0.12f),
            std::min({Star(square - Vector2(-0.16f, 0.62f), 0.06f),
                      Star(square - Vector2(0.17f, 0.66f), 0.05f), Star(square - Vector2(0, 0.42f), 0.06f)})};
}

// The first distance is negative on the left half, so that ink shades one side of each facet.
Vector3 Glinting(Vector2 at) {
    return {at.x, Diamond(at - Vector2(0, 0.68f), {0.16f, 0.13f}), 1};
}

void Dragon(Garment& wing) {
    const Vector3 wrist(0.14f, 0.23f, 0);
    // The last tip is the wing's root, so the third web of skin ends at the body.
    const Vector3 tips[] = {{0.42f, 0.27f, 0}, {0.38f, 0.08f, 0}, {0.23f, -0.02f, 0}, kZero};
    for (int finger = 0; finger < 3; ++finger) {
        wing.Add(Loft(5, 1,
                      [&](float u, float v) {
                          // All points with v = 0 meet at the wrist. Halfway between two fingers
                          // the edge reaches only 0.78 of the way, which gives the scalloped rim.
                          return Mix(wrist, Mix(tips[finger], tips[finger + 1], u),
                                     v * (1 - 0.22f * std::sin(u * kPi)));
                      }),
                 finger == 1 ? kPeach : kButter);
        wing.Add(Strand(Through({wrist, Mix(wrist, tips[finger], 0.5f) + Vector3(0.008f, 0.012f, 0),
                                 tips[finger]}),
                        Swelling({0.017f, 0.012f, 0.004f}), {4, 3}),
                 kTeal);
    }
    wing.Add(Strand(Through({kZero, {0.05f, 0.13f, 0}, wrist}), Swelling({0.028f, 0.018f}), {5, 3}), kTeal);
    // At 0.027 the bead is thicker than the ends of the arm and fingers, and covers the place
    // where they meet.
    wing.Add(trim::Pinned(trim::Bead(kTeal), 0.027f, wrist));
}

void Cloudlet(Garment& wing) {
    const Vector3 puffs[] = {
        {0.07f, 0.05f, 0.06f}, {0.16f, 0.13f, 0.085f}, {0.27f, 0.2f, 0.07f}, {0.24f, 0.08f, 0.058f}};
    // The third number is the radius. The two puffs centred below 0.1 are tinted as the cloud's
    // underside.
    for (const Vector3& puff : puffs)
        wing.Add(Moved(Egg(Vector3(1, 1, 0.5f) * puff.z), {puff.x, puff.y, 0}),
                 puff.y < 0.1f ? Lighter(kSky, 0.6f) : kSnow);
    wing.Add(trim::Pinned(trim::TwoFaced(trim::Star(kButter)), 0.05f, {0.345f, 0.27f, 0}));
}

Garment RightWing(int number) {
    const Vane feather, quill{Pointed}, sheet{Round, 20, 0};
    Garment wing;
    switch (number) {
        case 1:
            wing.Pattern = Inked(Dipped, kBlush);
            // Feathers at 50, 33, 16 and -1 degrees.
            Fan(wing, {Round, 14}, {kSnow, kCream, kSnow, kCream}, 50, 17, 0.43f, 0.115f);
            Coverts(wing, kSnow, 0.16f);
            break;
        case 2:
            wing.Pattern = Inked(Veined, kLilac, kSnow);
            wing.Add(Spread(sheet, 42, 0.44f, 0.13f, Printed(Lighter(kTeal, 0.55f))));
            // Moved forward by 0.006 so that the two thin sheets do not share a plane where they
            // overlap.
            wing.Add(Spread(sheet, 14, 0.37f, 0.115f, Printed(Lighter(kSky)), 0.006f));
            break;
        case 3:
            wing.Pattern = Inked(Bordered, kButter, kViolet, kSnow);
            wing.Add(Spread(sheet, 48, 0.37f, 0.3f, Printed(kRose)));
            wing.Add(Spread(sheet, 2, 0.26f, 0.2f, Printed(kBlush), 0.008f));
            break;
        case 4: Dragon(wing); break;
        case 5:
            wing.Pattern = Inked(Hearted, kSnow, kBerry);
            wing.Add(Spread({HeartShaped, 24}, 44, 0.33f, 0.28f, Printed(kRose)));
            wing.Add(Spread({HeartShaped, 24}, -2, 0.21f, 0.17f, Printed(kBlush), 0.012f));
            break;
        case 6:
            Fan(wing, feather, {kRainbow.begin(), kRainbow.end()}, 56, 13.5f, 0.39f, 0.095f);
            Coverts(wing, kSnow, 0.17f);
            break;
        case 7:
            wing.Pattern = Inked(Veined, kLime, Lighter(kLime, 0.6f));
            Fan(wing, {Pointed, 12, 0}, {kLeaf, kGrass, kLeaf}, 56, 27, 0.4f, 0.16f);
            wing.Add(trim::Pinned(trim::TwoFaced(trim::Flower(kBlush, kButter)), 0.06f, {0.08f, 0.06f, 0}));
            break;
        case 8:
            wing.Pattern = Inked(Starry, kCornflower, kButter, kSnow);
            wing.Add(Spread({Frilled, 32, 0}, 44, 0.4f, 0.26f, Printed(kSky)));
            wing.Add(Spread({Pointed, 12, 0}, 4, 0.31f, 0.15f, Printed(kSky), 0.008f));
            break;
        case 9: Cloudlet(wing); break;
        case 10:
            wing.Pattern = Inked(Spotted, kPlum);
            wing.Add(Spread({Round, 18, 0.022f}, 46, 0.32f, 0.24f, Printed(kCherry)));
            wing.Add(Spread(sheet, 10, 0.31f, 0.14f, Lighter(kSky, 0.6f)));
            break;
        case 11:
            wing.Pattern = Inked(Glinting, kWhite.WithAlpha(0.5f), kSnow);
            Fan(wing, {Faceted, 4}, {kSky, kLilac, kSky, kMint, kSky}, 62, 17, 0.43f, 0.09f);
            break;
        // Also takes any number that has no case of its own.
        default:
            wing.Pattern = Inked(Eyespot, kGold, kTeal, kViolet);
            Fan(wing, quill, {kSnow, kCream, kSnow, kCream, kSnow}, 56, 16, 0.44f, 0.125f);
            Coverts(wing, kButter, 0.2f);
    }
    return wing;
}

}  // namespace

// Mounting comes last because it weights each vertex by its distance from the root: within 0.06 it
// follows the shoulder joint alone, and beyond 0.33 the tip joint alone. Anything added to the
// shape afterwards would have no weights.
Garment MakeWings(int number) {
    Garment wings = RightWing(number);
    wings.Shape = MountedWings(wings.Shape);
    return wings;
}

}  // namespace fw::content
