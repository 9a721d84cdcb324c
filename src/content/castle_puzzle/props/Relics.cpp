/*
 * Makes five relics, and the gems and settings that go with them. A relic pairs a body with slots,
 * each naming a gem kind and a place in the coordinates of the finished body; no relic lists a
 * kind twice. Stone and setting take the same figure and base colour for a kind, so they match in
 * outline and hue.
 */
#include "content/castle_puzzle/props/Relics.h"

#include "content/kit/Architecture.h"

namespace fw::content::castle {
namespace {

using namespace kit;

/// Pale, so that it sleeps as sandstone rather than as mud.
constexpr Color kMetal = Mix(kGold, kButter, 0.6f);
// Indexed by kind - 1, in the order of the cases in GemFigure; a new kind needs an entry in both.
constexpr std::array kGemColors{kBerry, kTangerine, kCornflower, kLeaf, kViolet};

// Circles of 8, 3 and 4 segments come out as an octagon, a triangle and a square.
Outline GemFigure(int kind) {
    switch (kind) {
        case 1: return outline::Heart(0.2f, 12);
        case 2: return outline::Star(0.115f);
        case 3: return outline::Circle(0.09f, 8);
        case 4: return outline::Circle(0.11f, 3);
        default: return outline::Circle(0.11f, 4);
    }
}

Shape Pearl(float radius) {
    return Sphere(radius, kLow).Paint(kSnow);
}

// The upper points scale with the height but the foot is fixed up to 0.1, so 0.2 is the least
// height whose profile doesn't fold back. Lyre uses exactly that.
Shape Stem(float height) {
    return Lathe({{0.26f, 0},
                  {0.24f, 0.05f},
                  {0.06f, 0.1f},
                  {0.045f, 0.5f * height},
                  {0.09f, 0.65f * height},
                  {0.045f, height}})
        .Paint(kMetal);
}

Relic Crown() {
    const Shape point = Cone(0.14f, 0.36f, 4).Scale(1, 1, 0.4f).Paint(kMetal) + Pearl(0.055f).Up(0.38f);
    return {Cone(0.38f, 0.4f, 16, 0.42f).Paint(kMetal) + Dome(0.38f, 0.36f).Paint(kBerry).Up(0.38f) +
                point.TurnX(-12).Ring(8, 0.39f).Up(0.38f) + Torus(0.39f, 0.06f, 16).Paint(kSnow).Up(0.05f) +
                PlumpStar(0.12f).Up(0.84f),
            {{1, {0, 0.25f, -0.43f}}, {3, {-0.25f, 0.25f, -0.38f}}, {4, {0.25f, 0.25f, -0.38f}}}};
}

Relic Lyre() {
    const Shape arm = Tube(path::Smooth({{0, 0.2f, 0}, {0.3f, 0.35f, 0}, {0.22f, 0.78f, 0}, {0.38f, 1, 0}}),
                           {0.11f, 0.075f, 0.04f}, 8);
    return {(arm.MirrorX() + Rod({-0.24f, 0.84f, 0}, {0.24f, 0.84f, 0}, 0.03f)).Paint(kMetal) + Stem(0.2f) +
                Rod({0, 0.25f, 0}, {0, 0.84f, 0}, 0.008f, 3).Row(5, kRight * 0.075f).Paint(kSky) +
                Pearl(0.06f).Move(0.39f, 1.02f, 0).MirrorX(),
            {{2, {-0.28f, 0.38f, -0.11f}}, {5, {0.28f, 0.38f, -0.11f}}}};
}

Relic Chalice() {
    return {Stem(0.42f) +
                Lathe(outline::Smooth({{0.04f, 0.38f}, {0.26f, 0.5f}, {0.35f, 0.75f}, {0.35f, 0.95f}}), 16)
                    .Paint(kMetal) +
                Disc(0.35f, 16).Paint(kRose).Up(0.93f) + Torus(0.35f, 0.035f, 16).Paint(kSnow).Up(0.95f) +
                Torus(0.13f, 0.03f).TurnX(90).Paint(kMetal).Move(0.42f, 0.72f, 0).MirrorX(),
            {{3, {-0.15f, 0.76f, -0.36f}}, {1, {0.15f, 0.76f, -0.36f}}}};
}

Relic Mirror() {
    const Outline glass = outline::Oval(0.46f, 0.56f, 18);
    // Plate and glass are lifted by 0.68 once they are joined, but the slots are not: the top
    // slot's 1.02 is already 0.68 + 0.34.
    return {Stem(0.35f) + (Puffy(outline::Scallop(0.42f, 12, 0.05f, 3), 0.1f).Paint(kMetal) +
                           (Flat(glass).Gradient(kSky, kSnow) + Frame(glass, 0.03f, 0.03f).Paint(kSnow))
                               .Move(0, 0, -0.055f))
                              .Up(0.68f),
            {{4, {0, 1.02f, -0.1f}}, {5, {-0.33f, 0.62f, -0.1f}}, {2, {0.33f, 0.62f, -0.1f}}}};
}

Relic Horseshoe() {
    // The arc runs on to 415 so that it sweeps through the bottom and leaves a gap of 70 degrees
    // at the top. The slots lie along it: (0.3, 0.8) is 0.34 from the centre at height 0.64.
    return {Stem(0.25f) +
                Tube(path::Arc(0.34f, 125, 415, 16), 0.115f, 8).Scale(1, 1, 0.55f).Paint(kMetal).Up(0.64f) +
                PlumpStar(0.14f, kSnow).Up(0.66f),
            {{1, {-0.3f, 0.8f, -0.08f}},
             {2, {-0.24f, 0.4f, -0.08f}},
             {3, {0.24f, 0.4f, -0.08f}},
             {5, {0.3f, 0.8f, -0.08f}}}};
}

}  // namespace

Relic MakeRelic(int number) {
    // The order sets the relic numbers; `at` throws for a number outside 1 to 5.
    constexpr std::array kRelics{Crown, Lyre, Chalice, Mirror, Horseshoe};
    return kRelics.at(static_cast<std::size_t>(number - 1))();
}

Shape GemStone(int kind) {
    const Color color = kGemColors.at(static_cast<std::size_t>(kind - 1));
    return Puffy(GemFigure(kind), 0.13f).Faceted().Gradient(color, Lighter(color, 0.35f));
}

Shape GemSetting(int kind) {
    const Outline figure = GemFigure(kind);
    return Flat(figure).Paint(Lighter(kGemColors.at(static_cast<std::size_t>(kind - 1)), 0.55f)) +
           Frame(figure, 0.02f, 0.02f).Paint(kSnow);
}

}  // namespace fw::content::castle
