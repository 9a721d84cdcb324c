/*
 * Builds small dyed ornaments by handing outlines, turned profiles or a swept circle to the
 * sculpting helpers. An outline takes a share of a turn from 0 to 1 and runs anticlockwise.
 * Compound ornaments such as the bow join smaller ones that Pinned has scaled, rolled and placed,
 * so the pieces must keep to the shared pose around the origin.
 */
#include "content/dresses/Trimmings.h"

namespace fw::content::trim {
namespace {

using namespace kit::sculpt;

/// Anticlockwise from straight up.
Vector2 Spoke(float around) {
    // A quarter turn gives (-1, 0), so outlines pass the left side first.
    return {-std::sin(around * kTau), std::cos(around * kTau)};
}

}  // namespace

MeshData Bead(const Fabric& fabric, int sides) {
    return Dyed(Egg(kOne, sides), fabric);
}

MeshData Button(const Fabric& fabric) {
    return Dyed(Cushion(Spoke, 8, 0.6f, 1), fabric);
}

MeshData Gem(const Fabric& fabric) {
    return Dyed(Cushion([](float t) { return Spoke(t) * Vector2(0.72f, 1); }, 4, 0.7f, 1), fabric);
}

MeshData Heart(const Fabric& fabric) {
    const auto outline = [](float t) {
        constexpr float kRight[][2] = {{0, 0.5f},      {0.28f, 0.86f},  {0.68f, 0.88f}, {1, 0.52f},
                                       {0.94f, 0.02f}, {0.52f, -0.52f}, {0, -0.92f}};
        // The table holds the right half from the notch down to the point; the left half mirrors
        // it. At t = 0.25 corner 3 gives (-1, 0.52), and at t = 0.75 corner 9 reads entry 3 again
        // and gives (1, 0.52).
        const long corner = std::lround(t * 12);
        return corner <= 6 ? Vector2(-kRight[corner][0], kRight[corner][1])
                           : Vector2(kRight[12 - corner][0], kRight[12 - corner][1]);
    };
    return Dyed(Cushion(outline, 12, 0.45f), fabric);
}

MeshData Star(const Fabric& fabric) {
    // The radius swings between 1.03 and 0.53 five times a turn, so ten corners alternate between
    // tip and hollow.
    const auto outline = [](float t) { return Spoke(t) * (0.78f + 0.25f * std::cos(t * 5 * kTau)); };
    return Dyed(Cushion(outline, 10, 0.45f, 1), fabric);
}

MeshData Flower(const Fabric& petals, const Fabric& middle) {
    const auto outline = [](float t) {
        // Five petals reach 1.05, with notches at 0.5 where the sine is zero. The square root
        // makes them swell quickly, which rounds them.
        return Spoke(t) * (0.5f + 0.55f * std::sqrt(std::abs(std::sin(t * 5 * kPi))));
    };
    MeshData flower = Dyed(Cushion(outline, 20, 0.25f, 1), petals);
    Join(flower, Pinned(Button(middle), 0.36f, {0, 0, 0.17f}));
    return flower;
}

MeshData Leaf(const Fabric& fabric, float width) {
    const auto outline = [=](float t) {
        const Vector2 spoke = Spoke(t);
        return Vector2(spoke.x * width * (0.55f + 0.45f * std::abs(spoke.x)), spoke.y * 0.5f);
    };
    return Dyed(Moved(Cushion(outline, 8, 0.12f, 1), {0, 0.5f, 0}), fabric);
}

MeshData Bow(const Fabric& fabric) {
    const MeshData loop = Moved(Turned({{0, 0}, {0.4f, 0.5f}, {0.48f, 0.8f}, {0.3f, 0.98f}, {0, 1}}, 6),
                                kZero, FromEuler(0, 0, -78), {1, 1, 0.55f});
    MeshData half = Dyed(loop, fabric);
    Join(half, Pinned(Leaf(fabric, 0.2f), 0.95f, kZero, kForward, -152));
    MeshData bow = Pinned(Bead(fabric, 5), 0.25f, {0, 0, 0.08f});
    // Must come before the joins: at this point the mesh is only the knot, so the loops and tails
    // keep their own alpha.
    for (Color& color : bow.Colors) color.a = 0.6f;
    Join(bow, half);
    Join(bow, Mirrored(half));
    return bow;
}

MeshData Bell(const Fabric& fabric) {
    return Dyed(
        Turned({{0, -1}, {0.3f, -0.7f}, {0.95f, -0.68f}, {0.66f, -0.2f}, {0.55f, 0.5f}, {0, 0.85f}}, 7),
        fabric);
}

MeshData Shell(const Fabric& fabric) {
    const auto outline = [](float t) {
        const Vector2 spoke = Spoke(t);
        // Sixteen corners hit the eight ribs at 1.01 and the grooves at 0.83; below -0.3 the
        // radius drops to 0.62 for the narrow base.
        return spoke * (spoke.y > -0.3f ? 0.92f + 0.09f * std::cos(t * 8 * kTau) : 0.62f);
    };
    return Dyed(Cushion(outline, 16, 0.4f, 1), fabric);
}

MeshData Satchel(const Fabric& bag, const Fabric& flap) {
    const auto outline = [](float t) {
        // Clamping a circle of 1.2 to a box leaves straight sides with cut corners: (0, 1.2)
        // becomes (0, 0.85), while the diagonal at about (0.849, 0.849) stays.
        return glm::clamp(Spoke(t) * 1.2f, Vector2(-1, -0.85f), Vector2(1, 0.85f));
    };
    MeshData satchel = Dyed(Moved(Cushion(outline, 12, 0.8f), {0, 0, -0.4f}), bag);
    Join(satchel,
         Dyed(Moved(Cushion(outline, 12, 0.6f), {0, 0.38f, -0.1f}, kNoRotation, {1, 0.6f, 1}), flap));
    Join(satchel, Pinned(Button(kGilt), 0.2f, {0, 0, 0.42f}));
    return satchel;
}

MeshData Spike(const Fabric& fabric) {
    return Dyed(Moved(Turned({{0.5f, 0}, {0.34f, 0.55f}, {0, 1}}, 6), kZero, kNoRotation, {0.5f, 1, 1}),
                fabric);
}

MeshData Hoop(const Fabric& fabric, float thickness, int corners, int sides) {
    const Curve circle = [](float t) { return Vector3(Spoke(t).x, 0, Spoke(t).y); };
    return Dyed(Strand(circle, [=](float) { return thickness; },
                       {sides, corners, 1, [](const Vector3& point) { return point; }}),
                fabric);
}

MeshData Pinned(MeshData ornament, float size, const Vector3& position, const Vector3& outwards, float roll) {
    return Moved(std::move(ornament), position, LookRotation(outwards) * FromEuler(0, 0, roll),
                 Vector3(size));
}

MeshData Circlet(const MeshData& ornament, float size, int count, float radius, float height, float tilt) {
    MeshData circlet;
    for (int i = 0; i < count; ++i) {
        // The tilt is applied before the turn round the circle, so each copy leans back from its
        // own outward direction.
        const Quaternion round = FromEuler(0, 360.0f * i / count, 0);
        Join(circlet, Moved(ornament, round * Vector3(0, height, radius), round * FromEuler(-tilt, 0, 0),
                            Vector3(size)));
    }
    return circlet;
}

MeshData TwoFaced(MeshData ornament) {
    Join(ornament, Moved(ornament, kZero, kNoRotation, {1, 1, -1}));
    return ornament;
}

}  // namespace fw::content::trim
