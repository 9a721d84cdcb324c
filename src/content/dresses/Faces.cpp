/*
 * Builds the garment that lies over the front of a pony's head and carries its eyes, mouth and
 * face paint. MakeFace takes a row from FeaturesOf, cuts the mask out of the pony's own mesh and
 * hands the numbers for eyes, lashes and mouth to the shader as named values. Paint goes another
 * way: a function gives the distance from a point of the face to each of three inks, and MakeFace
 * wraps it as the garment's pattern, from which a texture is made later.
 */
#include "content/dresses/Motifs.h"
#include "content/dresses/Wardrobe.h"
#include "content/kit/Palette.h"
#include "content/kit/sculpt/Clay.h"
#include "content/ponies/Figure.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace motif;

/// The width of each half of the face that the paint covers; the face shader has the same.
constexpr float kPaintedWidth = 0.32f;
// A distance so far outside that the ink leaves no trace: MakeFace divides it by 0.32 to get
// 3.125, and at 96 texels Engraved makes that 0.5 - 3.125 * 12 = -37, which clamps to 0.
constexpr float kNoInk = 1;
const Vector2 kEye{0.128f, 0.01f};
const Vector2 kCheek{0.195f, -0.084f};

// MakeFace passes the position in this list to the shader as 0, 1 or 2, so the order matters.
enum class Glint { Round, Sparkle, Heart };

/// The face shader tells what the values mean.
struct Features {
    // MakeFace replaces the alpha of both Iris and Glow, so only their red, green and blue count
    // here.
    Color Iris;
    Color Glow;
    Vector4 EyeShape{0.06f, 0.072f, 0, 1.3f};
    Vector4 Lashes{2, 0.42f, 0, 0};
    Vector4 Mouth{0.046f, 0, 0, 0};
    Glint Highlight = Glint::Round;
    Color EyeShadow = kClear;
    /// From a point on either half of the face's map to each ink.
    Vector3 (*Paint)(Vector2) = nullptr;
    // One colour for each distance that Paint returns, in the same order; they are read only if
    // Paint is set.
    std::array<Color, 3> Inks{kClear, kClear, kClear};
};

Vector3 Freckles(Vector2 at) {
    at -= kCheek;
    return {std::min({Disc(at - Vector2(-0.022f, 0.004f), 0.0062f), Disc(at - Vector2(0, -0.012f), 0.0062f),
                      Disc(at - Vector2(0.016f, 0.01f), 0.0062f)}),
            kNoInk, kNoInk};
}

Vector3 CheekStars(Vector2 at) {
    return {Star(at - kCheek, 0.026f), Disc(at - kCheek - Vector2(0.035f, 0.03f), 0.007f), kNoInk};
}

Vector3 CheekHearts(Vector2 at) {
    return {Heart(at - kCheek, 0.024f), kNoInk, kNoInk};
}

Vector3 Daisies(Vector2 at) {
    return {Blossom(at - kCheek, 0.031f), Disc(at - kCheek, 0.009f), kNoInk};
}

Vector3 Whiskers(Vector2 at) {
    float whiskers = kNoInk;
    // The smallest distance joins the three strokes into one ink. They start 0.011 apart and end
    // 0.026 apart, so they fan out.
    for (float fan : {-1.0f, 0.0f, 1.0f}) {
        whiskers = std::min(whiskers, Stroke(at - kCheek, {-0.03f, 0.011f * fan - 0.008f},
                                             {0.04f, 0.026f * fan - 0.004f}, 0.0045f, 0.003f));
    }
    return {whiskers, kNoInk, kNoInk};
}

Vector3 Rainbows(Vector2 at) {
    at -= kCheek - Vector2(0, 0.022f);
    // Three rings share a centre 0.022 below the cheek. Taking the larger of each distance and
    // -at.y cuts off their lower halves: at at.y = -0.01 no channel is below 0.01, which is
    // outside the ink.
    return glm::max(Vector3(Ring(at, 0.032f, 0.005f), Ring(at, 0.023f, 0.005f), Ring(at, 0.014f, 0.005f)),
                    -at.y);
}

Vector3 ButterflyMask(Vector2 at) {
    const float wings = std::min(Stroke(at, kEye, {0.215f, 0.06f}, 0.085f, 0.052f),
                                 Stroke(at, kEye, {0.205f, -0.072f}, 0.07f, 0.036f));
    const float spots =
        std::min(Disc(at - Vector2(0.235f, 0.072f), 0.011f), Disc(at - Vector2(0.208f, -0.075f), 0.011f));
    // The second ink is the same shape drawn in by 0.011, so the first stays visible as a rim
    // around it.
    return {wings, wings + 0.011f, spots};
}

// The bridge starts at x = 0, where the halves of the face meet, so it joins up with the other
// half; the arm ends at 0.31, just inside the painted 0.32.
Vector3 Spectacles(Vector2 at) {
    const float bridge = Stroke(at, {0, 0.04f}, {0.046f, 0.03f}, 0.006f, 0.006f);
    const float arm = Stroke(at, {0.218f, 0.03f}, {0.31f, 0.05f}, 0.006f, 0.006f);
    return {Disc(at - kEye, 0.086f),
            std::min({Ring(at - kEye - Vector2(0.003f, 0.004f), 0.087f, 0.007f), bridge, arm}), kNoInk};
}

Vector3 Jewels(Vector2 at) {
    return {
        Diamond(at - kCheek, {0.016f, 0.02f}),
        std::min(Disc(at - Vector2(0.228f, -0.052f), 0.0085f), Disc(at - Vector2(0.24f, -0.026f), 0.0065f)),
        kNoInk};
}

// Faces 1 to 11 have a case each, and any other number gets the last one. Fields left out keep the
// defaults of Features, and the named ones must follow the order of its declaration.
Features FeaturesOf(int number) {
    const Color amber = Color::Hex(0xB5652E);
    switch (number) {
        case 1: return {Color::Hex(0x7C55D9), Color::Hex(0x8FE0FF)};
        case 2:
            return {.Iris = kBerry,
                    .Glow = kPeach,
                    .EyeShape = {0.061f, 0.07f, 0.08f, 0.72f},
                    .Lashes = {3, 0.5f, 0, 0},
                    .Mouth = {0.04f, 0, 0, 0},
                    .EyeShadow = kLilac.WithAlpha(0.9f)};
        case 3:
            return {.Iris = kPine,
                    .Glow = kLime,
                    .EyeShape = {0.061f, 0.068f, -0.04f, 1.3f},
                    .Lashes = {1, 0.4f, 0, -0.1f},
                    .Mouth = {0.05f, 0.55f, 0, 0},
                    .Paint = Freckles,
                    .Inks = {amber.WithAlpha(0.8f), kClear, kClear}};
        case 4:
            return {.Iris = Color::Hex(0x3F6FE0),
                    .Glow = kMint,
                    .Lashes = {3, 0.42f, 1, 0},
                    .Highlight = Glint::Sparkle,
                    .Paint = CheekStars,
                    .Inks = {kButter, kSnow, kClear}};
        case 5:
            return {.Iris = kCherry,
                    .Glow = kBlush,
                    .Lashes = {2, 0.55f, 0, -0.15f},
                    .Mouth = {0.036f, 0.4f, 0, 0},
                    .Highlight = Glint::Heart,
                    .EyeShadow = kRose.WithAlpha(0.6f),
                    .Paint = CheekHearts,
                    .Inks = {kBerry, kClear, kClear}};
        case 6:
            return {.Iris = Color::Hex(0x2F8FE0),
                    .Glow = Color::Hex(0xA8F4FF),
                    .EyeShape = {0.063f, 0.075f, -0.07f, 1.3f},
                    .Lashes = {2, 0.36f, 1, -0.2f},
                    .Mouth = {0.04f, 0, 0, 1}};
        case 7:
            return {.Iris = Color::Hex(0x4DA84F),
                    .Glow = kButter,
                    .EyeShape = {0.06f, 0.068f, 0.03f, 0.9f},
                    .Lashes = {2, 0.4f, 0, 0},
                    .Mouth = {0.054f, 0, 0, 0},
                    .Paint = Daisies,
                    .Inks = {kSnow, kGold, kClear}};
        case 8:
            return {.Iris = kTeal,
                    .Glow = kButter,
                    .EyeShape = {0.056f, 0.066f, 0.1f, 1.3f},
                    .Lashes = {3, 0.4f, 0, 0.1f},
                    .Paint = ButterflyMask,
                    .Inks = {kViolet, kSky, kSnow}};
        case 9:
            return {.Iris = amber,
                    .Glow = kGold,
                    .EyeShape = {0.06f, 0.069f, 0.12f, 1.3f},
                    .Lashes = {1, 0.5f, 0, 0.15f},
                    .Mouth = {0.046f, 0, 1, 1},
                    .Paint = Whiskers,
                    .Inks = {kCocoa.WithAlpha(0.7f), kClear, kClear}};
        case 10:
            return {.Iris = kCocoa,
                    .Glow = kTangerine,
                    .EyeShape = {0.054f, 0.062f, 0, 1.3f},
                    .Lashes = {1, 0.3f, 0, 0},
                    .Paint = Spectacles,
                    .Inks = {kSky.WithAlpha(0.25f), kBerry, kClear}};
        case 11:
            return {.Iris = kViolet,
                    .Glow = kRose,
                    .Lashes = {2, 0.45f, 1, -0.1f},
                    .Mouth = {0.056f, 0.85f, 0, 0},
                    .EyeShadow = kButter,
                    .Paint = Rainbows,
                    .Inks = {kCherry, kButter, kCornflower}};
        default:
            return {.Iris = Color::Hex(0x2AA9C9),
                    .Glow = Color::Hex(0xC8FFF4),
                    .EyeShape = {0.062f, 0.071f, 0.1f, 0.88f},
                    .Lashes = {3, 0.58f, 1, 0},
                    .Mouth = {0.038f, 0, 0, 0},
                    .Highlight = Glint::Sparkle,
                    .EyeShadow = kSky,
                    .Paint = Jewels,
                    .Inks = {kSnow, kSky, kClear}};
    }
}

/// The very triangles of the head's front, so that the features lie exactly on it.
MeshData Mask() {
    const auto isOnFace = [](const Vector3& point) {
        const Vector2 at = pony::OnFaceMap(point);
        return std::abs(at.x) < 0.27f && at.y < 0.135f && at.y > (std::abs(at.x) < 0.07f ? -0.17f : -0.125f);
    };
    // One corner on the face is enough to take a triangle, so the mask covers the whole region and
    // overhangs its limits slightly.
    MeshData mask = sculpt::Excerpt(pony::Figure(), [&](const sculpt::Triangle& corners) {
        return std::ranges::any_of(corners, isOnFace);
    });
    for (const Vector3& position : mask.Positions) mask.Uvs.push_back(pony::OnFaceMap(position));
    return mask;
}

}  // namespace

Garment MakeFace(int number) {
    constexpr float kIrisRadius = 0.92f;
    const Features features = FeaturesOf(number);
    Garment face{.Shader = "Pony/Face"};
    // The finish has to be Printed: Dyed then multiplies the uvs by 1 and leaves the face map as
    // it is, whereas the other finishes would overwrite it with a constant.
    face.Add(Mask(), Printed(kWhite));
    face.Values = {{"_EyeShape", features.EyeShape},
                   {"_Lashes", features.Lashes},
                   {"_Iris", ToVector(features.Iris.WithAlpha(kIrisRadius))},
                   {"_IrisGlow", ToVector(features.Glow.WithAlpha(static_cast<float>(features.Highlight)))},
                   {"_EyeShadow", ToVector(features.EyeShadow)},
                   {"_Mouth", features.Mouth}};
    // Without paint the pattern keeps its empty function and clear inks, so no texture is made.
    if (features.Paint) {
        // The function pointer is copied, since the pattern outlives `features`.
        const auto paint = [draw = features.Paint](Vector2 uv) {
            // Turns the uv into face units and the distance back into uv units, which Engraved
            // expects. A uv of (0.4, 0.53125) becomes (0.128, 0.01), the centre of the eye; a
            // distance of 0.032 on the face becomes 0.1.
            return draw((uv - Vector2(0, 0.5f)) * kPaintedWidth) / kPaintedWidth;
        };
        face.Pattern = {.Distances = paint, .Inks = features.Inks, .Size = 96, .Repeats = false};
    }
    return face;
}

}  // namespace fw::content
