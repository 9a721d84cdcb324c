/*
 * Makes clouds and rainbows for the sky. Cloud and Rainbow give bare shapes, while AddClouds and
 * AddSkyRainbow turn them into nodes with a material and a place. Chance comes from seeded
 * streams, so the same arguments give the same sky again.
 */
#include "content/kit/scenery/Heavens.h"

#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace fw::kit {
namespace {

// The width of an unscaled Cloud, by which AddClouds divides to reach the belt's width.
constexpr float kCloudWidth = 4;

}  // namespace

Shape Cloud(int seed, int sides, const Color& tint) {
    RandomStream chance(seed + 29);
    const auto vary = [&](float size) { return size * chance.Range(0.85f, 1.15f); };
    const Shape puffs = Puffs({{{-0.3f, 0.62f, 0}, vary(0.92f)},
                               {{0.72f, 0.45f, -0.1f}, vary(0.7f)},
                               {{-1.25f, 0.25f, -0.05f}, vary(0.58f)},
                               {{1.48f, 0.2f, 0}, vary(0.48f)},
                               {{0.05f, 0.2f, -0.6f}, vary(0.55f)}},
                              sides);
    // Squeezes what lies below 0.1 to three tenths of its depth, so a point at -0.3 ends at -0.02
    // and the base looks flat.
    const Shape flattened = puffs.Warp(
        [](const Vector3& p) { return Vector3(p.x, p.y < 0.1f ? 0.1f + (p.y - 0.1f) * 0.3f : p.y, p.z); });
    const Color underside = Color::Hex(0xE9DFFB);
    // Odd seeds are mirrored as well, for more variety from the same five puffs.
    return flattened
        .Paint([&](const Vector3& p) {
            return (Mix(underside, kWhite, SmoothStep(0, 0.7f, p.y)) * tint).WithAlpha(0.35f);
        })
        .Scale(seed % 2 ? -1 : 1, 1, 1);
}

SceneNode* AddClouds(SceneNode* parent, const CloudBelt& belt) {
    const auto look = MakeRef<Material>("Lit");
    look->SetColor("_HazeColor", kClear);
    SceneNode* ring = SceneNode::Create("Clouds", parent);
    RandomStream chance(belt.Count);
    // i * 2 % 3 runs 0, 2, 1, which puts clouds in the lowest, highest and middle third by turns.
    for (int i = 0; i < belt.Count; ++i) {
        // Neighbours take turns at flying low and high, so that they seldom hide each other.
        const float rise = (i * 2 % 3 + chance.Value()) / 3;
        // The shift is at most a quarter of a step either way, so neighbours stay at least half a
        // step apart: with 14 clouds, 12.9 of 25.7 degrees.
        const float turn = 360 * (i + chance.Range(-0.25f, 0.25f)) / belt.Count;
        const Vector3 place =
            FromEuler(0, turn, 0) * kForward * belt.Radius + kUp * Mix(belt.Lowest, belt.Highest, rise);
        Place(AddMesh(ring, "Cloud", Cloud(i, kMedium, belt.Tint).ToMesh(), look), place, turn,
              belt.Width / kCloudWidth * chance.Range(0.7f, 1.25f));
    }
    return Spin(ring, belt.DegreesPerSecond);
}

Shape Rainbow(float radius, float width, int steps) {
    const float band = width / kRainbow.size();
    return Many(kRainbow.size(),
                [&](int i) {
                    const float outer = radius - i * band;
                    // Two strips across give v the values 0, 0.5 and 1. The middle line is pushed
                    // to the front, which rounds the band; another number of strips would need
                    // another test.
                    const Shape ring = Surface(steps, 2, [=](float u, float v) {
                        return Vector3(-std::cos(u * kPi), std::sin(u * kPi), 0) * (outer - band + v * band) -
                               kForward * (v == 0.5f ? band * 0.2f : 0);
                    });
                    return ring.Paint(kRainbow[i].WithAlpha(0.6f));
                })
        .MirrorZ();
}

SceneNode* AddSkyRainbow(SceneNode* parent, const Vector3& position, float radius) {
    // The loop below replaces the alpha that Rainbow painted: 0 at the feet, rising to 0.72 at
    // 0.45 of the radius. With a radius of 100 the fade ends at a height of 45.
    MeshData bow = Rainbow(radius, radius * 0.2f, 32).Keep(kZero, -kForward).Data();
    for (std::size_t i = 0; i < bow.Positions.size(); ++i)
        bow.Colors[i].a = 0.72f * SmoothStep(0, radius * 0.45f, bow.Positions[i].y);
    return Place(AddShape(parent, "Rainbow", Shape(std::move(bow)), "Unlit/Transparent"), position);
}

}  // namespace fw::kit
