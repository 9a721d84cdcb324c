/*
 * Makes the ground plate of a building and the plants, paths and clouds around it. Plot sets the
 * level: its top lies at kPlotHeight, and stones and runners add that height themselves, so
 * callers place them with y = 0. The plants start at y = 0 and are built in proportion to one
 * size.
 */
#include "content/buildings/parts/Grounds.h"

#include "content/kit/scenery/Plants.h"
#include "content/kit/scenery/Trees.h"

namespace fw::content {

using namespace kit;

Shape Plot(float width, float depth, const Color& color) {
    // Leaves 0.04 free on each side, so that plots in adjoining cells stay apart.
    constexpr float kGap = 0.08f;
    const Outline plan = outline::Rectangle(width - kGap, depth - kGap, 0.5f);
    // Multiplying a colour by itself darkens its weaker channels more and so deepens the hue: 0.8
    // becomes 0.64, and half of that change gives 0.72, while 1 stays 1.
    const Color deeper = Darker(Mix(color, color * color, 0.5f), 0.08f);
    // The top is first built as a hill one unit high, because the gradient needs a height to run
    // along. Scaling y to 0 then flattens it into a shaded border around a plain middle. The light
    // direction is set after that, as the slopes are gone.
    const Shape top = Loft(plan, {{1, 0}, {0.72f, 1}}).Gradient(color, deeper) +
                      Loft(plan, {{0.72f, 1}, {0, 1}}).Paint(deeper);
    return Loft(plan, {{1, 0}, {1, kPlotHeight}}).Paint(Lighter(color, 0.2f)) +
           top.Scale(1, 0, 1).LitFrom(kUp).Up(kPlotHeight);
}

Shape Lawn(float width, float depth) {
    return Plot(width, depth, Mix(kLime, kGrass, 0.3f));
}

Shape SteppingStones(const Vector2& from, int count) {
    return Many(count, [&](int i) {
        // Every second stone is shifted 0.1 to the right. The 0.015 above the plot keeps the two
        // surfaces from flickering.
        return Disc(0.2f, 7)
            .Scale(1.35f, 1, 0.75f)
            .Paint(kCream)
            .Move(from.x + (i % 2) * 0.1f, kPlotHeight + 0.015f, from.y - 0.34f * i);
    });
}

Shape Runner(float width, float length, float z, const Color& color) {
    return Flat(outline::Rectangle(width, length)).TurnX(90).Paint(color).Move(0, kPlotHeight + 0.015f, z);
}

Shape Shrub(float radius, const Color& leaves) {
    // Leaves with more green than red fade towards lime; others only get lighter, so that a pink
    // or golden bush keeps its hue.
    return Lathe({{0.8f, 0}, {1, 0.6f}, {0.7f, 1.25f}, {0, 1.5f}}, 7)
        .Scale(radius)
        .Gradient(Darker(leaves, 0.15f), leaves.g > leaves.r ? Mix(leaves, kLime, 0.55f) : Lighter(leaves));
}

Shape FlowerShrub(float radius, const Color& flowers) {
    // The bloom starts just inside the bush's surface. The turns spread copies over the left, the
    // right and the top before they are lifted to the middle.
    const Shape bloom = Floret(radius * 0.42f, flowers).Move(0, 0, -radius * 0.97f);
    return Shrub(radius) +
           (bloom.TurnX(22).TurnY(35) + bloom.TurnX(28).TurnY(-50) + bloom.TurnX(72)).Up(radius * 0.55f);
}

Shape Sapling(float height, const Color& leaves) {
    // The crown reaches from 0.38 to 1.02 of the height, so it swallows the end of the trunk at
    // 0.5.
    return Rod(kZero, kUp * (height * 0.5f), height * 0.055f).Paint(kWood) +
           Foliage({{kUp * (height * 0.7f), height * 0.32f}}, leaves);
}

Shape Frond(float width, float length, const Color& color) {
    return Puffy(outline::Leaf(width, length), width * 0.3f, 1).Gradient(color, Mix(color, kLime, 0.4f));
}

Shape Cloudlet(float size) {
    // The puffs are cut off at y = 0 before scaling, which gives a flat base at any size.
    return Puffs({{{0, 0.35f, 0}, 0.58f}, {{-0.58f, 0.22f, -0.08f}, 0.42f}, {{0.6f, 0.2f, -0.05f}, 0.4f}})
        .Without([](const Vector3& p) { return p.y < 0; })
        .Gradient(Lighter(kLilac, 0.7f).WithAlpha(0.6f), kWhite.WithAlpha(0.5f))
        .Scale(size);
}

}  // namespace fw::content
