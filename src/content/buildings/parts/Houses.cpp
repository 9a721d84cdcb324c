/*
 * Puts walls, a roof and plain windows together into simple houses, and makes a few fittings for
 * round walls and chimneys. Both house functions lift the roof by the wall height and get their
 * windows from PlainWindows, which leaves the front free for the caller.
 */
#include "content/buildings/parts/Houses.h"

namespace fw::content {

using namespace kit;

Shape GabledHouse(const Vector3& size, float roofHeight, const Color& wall, const Color& roof) {
    return Walls(size, wall) + GableRoof({size.x, roofHeight, size.z}, roof, wall).Up(size.y) +
           PlainWindows(size);
}

Shape HippedHouse(const Vector3& size, float roofHeight, const Color& wall, const Color& roof) {
    return Walls(size, wall) + HipRoof({size.x, roofHeight, size.z}, roof).Up(size.y) + PlainWindows(size);
}

Shape PlainWindows(const Vector3& size) {
    constexpr float kStorey = 1.25f;
    // A wall 2.9 long gets 2.9 / 1.05 = 2 windows after rounding down, at steps of 2.9 / 2.2 =
    // 1.32; short or low walls still get one. The added 0.2 draws the windows a little closer
    // together, away from the corners.
    const auto rowFor = [&](float length) {
        const int count = std::max(static_cast<int>(length / 1.05f), 1);
        const int storeys = std::max(static_cast<int>(size.y / kStorey), 1);
        return Slit(0.38f, 0.56f)
            .Row(count, kRight * (length / (count + 0.2f)))
            .Row(storeys, kUp * kStorey)
            .Up(size.y / 2 - 0.22f);
    };
    // The side walls are size.z long and size.x apart, and the back wall is the other way round.
    return OnSides(rowFor(size.z), size.x) + OnBack(rowFor(size.x), size.z);
}

Shape Porch(const Color& door, const Color& wall, float depth) {
    // The slab is made lying down. The turn stands it up so that it reaches from z = 0 to -depth,
    // where the door closes it.
    const Shape hood = Slab(outline::Arch(0.84f, 1.17f), depth).TurnX(-90).Open().Paint(wall);
    return hood + Door(0.64f, 1.07f, door).Move(0, 0, -depth);
}

Shape Porthole(float radius, const Color& frame) {
    // The sleeve runs 0.25 back into the wall, so that no gap opens where the wall curves away.
    const Shape sleeve = Lathe({{radius + 0.07f, -0.25f}, {radius + 0.07f, 0}}, kLow).TurnX(-90).Paint(frame);
    const Shape bar = Flat(outline::Rectangle(2 * radius, 0.04f)).Paint(frame).Move(0, 0, -0.03f);
    return sleeve + Glazing(outline::Circle(radius, kLow), frame) + bar + bar.TurnZ(90);
}

Shape Smoke() {
    // The puffs grow from 0.09 to 0.18. The squared i makes them drift faster as they rise: 0,
    // 0.06 and 0.24 sideways.
    const Shape puffs = Many(
        3, [](int i) { return Sphere(0.09f + 0.045f * i, 7).Move(0.06f * i * i, 0.12f + 0.25f * i, 0); });
    return Swaying(puffs.Paint(kWhite.WithAlpha(0.4f)), 0.12f);
}

}  // namespace fw::content
