/*
 * Turns the layout calls of the worlds into geometry. Spot maps side, distance and share of the
 * way to a position, and the other methods place things through it or in the same frame, centred
 * on z 0. Road, ground, edges and hills gather in one shape and water in another, while Put and
 * Scatter go through the planting, which also supplies the shadows.
 */
#include "content/runner/worlds/Stretch.h"

namespace fw::content::runner {
namespace {

using namespace kit;

constexpr float kRoadHalfWidth = 1.9f;
/// The bend moves vertices, so all that lies flat is cut at the same places and stays together.
constexpr int kCuts = 22;

/// Level, between two values of x, and `rows` quads long.
Shape Strip(float fromX, float toX, int columns, int rows, float y = 0) {
    // Ordering the two ends keeps x rising with u on the left side too, where the far end is the
    // smaller one. Otherwise those faces would be turned over.
    return Surface(columns, rows, [=](float u, float v) {
        return Vector3(Mix(std::min(fromX, toX), std::max(fromX, toX), u), y, (v - 0.5f) * Stretch::Length());
    });
}

// Counts from the end at z -11: with 22 bands, z 0.5 gives 11.
int BandOf(const Vector3& point, int bands) {
    return static_cast<int>((point.z / Stretch::Length() + 0.5f) * static_cast<float>(bands));
}

}  // namespace

float Stretch::Length() {
    return 22;
}

Vector3 Stretch::Spot(float side, float out, float along) {
    return {side * (kRoadHalfWidth + out), 0, (along - 0.5f) * Length()};
}

// Rows should divide 22 or be a multiple of it. Other numbers make faces straddle two slabs, or
// cut the road at other places than the kerb.
void Stretch::Pave(const Paving& paving) {
    const float slabWidth = 2 * kRoadHalfWidth / static_cast<float>(3 * paving.Columns);
    mGround +=
        Strip(-kRoadHalfWidth, kRoadHalfWidth, 3 * paving.Columns, std::max(paving.Rows, kCuts))
            .PaintFaces([&](const Vector3& at) {
                return (BandOf(at, paving.Rows) + static_cast<int>((at.x + kRoadHalfWidth) / slabWidth)) %
                                   2 ==
                               0
                           ? paving.Light
                           : paving.Dark;
            });
    // The kerb is a low arch from x 1.87 to 2.13, so it covers the seam between road and ground.
    const Shape kerb = Surface(3, kCuts, [](float u, float v) {
        return Vector3(kRoadHalfWidth + 0.1f - 0.13f * std::cos(u * kPi), 0.09f * std::sin(u * kPi),
                       (v - 0.5f) * Length());
    });
    mGround += kerb.Paint(paving.Kerb).MirrorX();
}

void Stretch::Lay(const Color& light, const Color& dark, float from, float to) {
    const Shape ground = Strip(Spot(1, from, 0).x, Spot(1, to, 0).x, 1, kCuts);
    mGround += ground.PaintFaces([&](const Vector3& at) { return BandOf(at, kCuts) % 2 == 0 ? light : dark; })
                   .MirrorX();
}

// Shades from light to deep over the first 2.5, then goes on in plain colour if there is any
// distance left. Water lies at the same height as the ground, so callers leave a gap in Lay for
// it.
void Stretch::Flood(float side, float from, float to) {
    const float shore = Spot(side, from, 0).x;
    const float deep = Spot(side, std::min(from + 2.5f, to), 0).x;
    mWater += Strip(shore, deep, 1, kCuts).Gradient(Lighter(kWater, 0.65f), kWater, side * kRight);
    if (to > from + 2.5f) mWater += Strip(deep, Spot(side, to, 0).x, 1, kCuts).Paint(kWater);
}

void Stretch::Put(const Shape& thing, float side, float out, float along, float scale, float towardsRoad) {
    const Vector3 spot = Spot(side, out, along);
    // The sign of the side makes things on the left and right turn opposite ways.
    mPlanting.Add(thing, {spot.x, spot.z}, scale, side * towardsRoad);
}

void Stretch::Line(const Shape& thing, float out, int count, float scale, float towardsRoad) {
    for (int i = 0; i < count; ++i) {
        // Half a gap stays free at both ends: four things stand at 0.125, 0.375, 0.625 and 0.875.
        for (const float side : {kLeft, kRightSide})
            Put(thing, side, out, (static_cast<float>(i) + 0.5f) / static_cast<float>(count), scale,
                towardsRoad);
    }
}

void Stretch::Edge(const std::function<Shape(float)>& piece, float out, int pieces) {
    const float length = Length() / static_cast<float>(pieces);
    mGround +=
        piece(length).TurnY(90).Row(pieces, kForward * length).Move(Spot(kRightSide, out, 0.5f)).MirrorX();
}

void Stretch::Scatter(const std::vector<Shape>& kinds, int count, float from, float to, float scale) {
    for (const float side : {kLeft, kRightSide}) {
        std::vector<Shape> shuffled = kinds;
        // The two sides start one kind apart, and the variant shifts both. The list must not be
        // empty, as its size is the divisor.
        const auto first = shuffled.begin() + (Variant + (side > 0)) % std::ssize(shuffled);
        std::rotate(shuffled.begin(), first, shuffled.end());
        const Vector3 a = Spot(side, from, 0.02f);
        const Vector3 b = Spot(side, to, 0.98f);
        mPlanting.Scatter(shuffled, count, kit::Between({a.x, a.z}, {b.x, b.z}), scale);
    }
}

void Stretch::Hills(const Color& near, const Color& far) {
    // Seeded by the variant, so a stretch gets the same hills each time. Another draw in between
    // would change those after it.
    RandomStream chance(Variant);
    for (const float side : {kLeft, kRightSide}) {
        for (const float along : {0.25f, 0.75f})
            mGround += Hill(7, chance.Range(2.5f, 4.5f), near, kMedium)
                           .Move(Spot(side, chance.Range(20.0f, 23.0f), along));
        mGround += Hill(14, chance.Range(7.0f, 10.0f), far, kMedium).Move(Spot(side, 34, 0.5f));
    }
}

}  // namespace fw::content::runner
