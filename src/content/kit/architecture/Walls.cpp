/*
 * Assembles the bodies of buildings from lathes, lofts and slabs, with small parts set around or
 * along them. Towers stack round walls, a collar and slit windows, then take their pointed roof
 * from Crowned, which turrets share. Ramparts and battlements get their teeth from one common
 * shape. Most heights are worked out from the radius or length, so parts keep their proportions,
 * while a few fixed offsets keep them clear of one another.
 */
#include "content/kit/architecture/Walls.h"

#include "content/kit/architecture/Fittings.h"
#include "content/kit/architecture/Openings.h"
#include "content/kit/architecture/Roofs.h"

namespace fw::kit {
namespace {

constexpr float kPlinthHeight = 0.2f;
constexpr float kCornerRadius = 0.1f;

Shape Merlon(float width, float thickness) {
    return Box({width, width * 0.85f, thickness}).Taper(0.82f).Open();
}

// The roof is sized from the radius alone: a radius of 1 gives a height of 2.65. The flag is set
// on the tip first, and then both are lifted to the top of the wall. A flag colour with no alpha
// means no flag.
Shape Crowned(float radius, float height, const TowerStyle& style) {
    const float roofHeight = 0.35f + radius * 2.3f;
    Shape top = ConeRoof(radius * 1.08f, roofHeight, style.Roof, style.TileRows, style.Sides);
    if (style.Flag.a > 0) top += Flag(0.45f + radius * 0.45f, style.Flag).Up(roofHeight);
    return top.Up(height);
}

}  // namespace

Shape Walls(const Vector3& size, const Color& color, const Color& plinth) {
    const Outline plan = outline::Rectangle(size.x, size.z, kCornerRadius, 1);
    // The ring halfway up keeps the middle of the wall bright when its top and foot are shaded.
    const Shape block =
        Loft(plan, {{1, 0}, {1, size.y * 0.6f}, {1, size.y}}) + Flat(plan).TurnX(90).Up(size.y);
    return block.Paint(color) +
           Slab(outline::Inset(plan, -0.05f), kPlinthHeight, 0.05f).Open(kUp).Paint(plinth);
}

Shape RoundWalls(float radius, float height, const Color& color, const Color& plinth, int sides) {
    // The plinth slopes back to the wall's own radius at its upper edge, so no gap shows between
    // them.
    return Lathe({{radius, 0}, {radius, height * 0.6f}, {radius, height}}, sides).Paint(color) +
           Lathe({{radius + 0.09f, 0}, {radius + 0.06f, kPlinthHeight}, {radius, kPlinthHeight + 0.05f}},
                 sides)
               .Paint(plinth);
}

// The bevel is at most half the height, or the upper and lower bevels of a thin ledge would cross:
// a height of 0.06 gets 0.03.
Shape Ledge(float width, float depth, float height, const Color& color) {
    return Slab(outline::Rectangle(width, depth, kCornerRadius * 1.4f, 1), height,
                std::min(height / 2, 0.05f))
        .Paint(color);
}

Shape RoundLedge(float radius, float height, const Color& color, int sides) {
    return Cylinder(radius, height, sides, std::min(height / 2, 0.05f)).Open().Paint(color);
}

Shape Merlons(float length, int count, float thickness, const Color& color) {
    // Each tooth fills 62% of its pitch and the rest is gap. Six teeth on a length of 3 are 0.31
    // wide and 0.5 apart.
    const float pitch = length / count;
    return Merlon(pitch * 0.62f, thickness).Row(count, kRight * pitch).Paint(color);
}

Shape Battlements(float radius, const Color& color, const Color& floor) {
    const float outer = radius * 1.15f + 0.05f;
    const float height = 0.2f + radius * 0.2f;
    // The bowl begins below the origin at the tower's own radius and flares outwards, so the
    // origin belongs at the top of the wall.
    const Shape bowl = Lathe({{radius, -height * 0.6f}, {outer, 0}, {outer, height}}, 10);
    return (bowl + Merlon(outer * 0.55f, outer * 0.24f).Ring(7, outer * 0.84f).Up(height)).Paint(color) +
           Disc(outer, 10).Paint(floor).Up(height);
}

Shape Rampart(float length, float height, float thickness, const Color& color, const Color& trim) {
    // One tooth for each half unit, but at least two; a length of 3.2 gives 6. Every three teeth
    // bring one group of bricks, with at least one group on a short wall.
    const int teeth = std::max(static_cast<int>(length / 0.5f), 2);
    const Shape bricks = Bricks(color)
                             .Row(std::max(teeth / 3, 1), {1.3f, 0.08f, 0})
                             .Move(0, height * 0.45f, -thickness / 2)
                             .MirrorZ();
    // The trim reaches from 0.1 below the wall's top to 0.04 above it, and the teeth stand exactly
    // on that upper face.
    return Box({length, height, thickness}).Open().Paint(color) + bricks +
           Box({length, 0.14f, thickness + 0.14f}).Paint(trim).Up(height - 0.1f) +
           Merlons(length, teeth, thickness * 0.9f, trim).Up(height + 0.04f);
}

Shape Bricks(const Color& wall) {
    const Shape brick = Flat(outline::Rectangle(0.26f, 0.13f, 0.04f, 1)).Paint(Darker(wall, 0.2f));
    // Two bricks side by side and one above them, held 0.012 in front of the wall so that they
    // don't flicker against it.
    return brick.At({{-0.15f, 0, -0.012f}, {0.15f, 0, -0.012f}, {0.02f, 0.17f, -0.012f}});
}

Shape Tower(float radius, float height, const TowerStyle& style) {
    const float flare = radius * 1.12f + 0.02f;
    const Shape collar =
        Lathe({{radius, -0.34f}, {flare, -0.2f}, {flare, 0}}, style.Sides).Paint(style.Trim).Up(height);
    const float width = std::min(radius * 0.5f, 0.42f);
    const Shape window = Slit(width, width * 1.7f, style.Trim);
    // The windows end 0.55 below the top, clear of the collar, which reaches down 0.34. The brim
    // of the roof is wider than the collar and covers it.
    Shape tower = RoundWalls(radius, height, style.Wall, kStone, style.Sides) + collar +
                  Crowned(radius, height, style) +
                  window.Ring(4, radius * 0.99f).Up(height - 0.55f - width * 1.7f);
    // A lower pair of windows appears only where there is room: a tower of radius 1 must be taller
    // than 4.
    if (height > 3 + radius) tower += window.Ring(2, radius * 0.99f).Up(height * 0.42f);
    return tower;
}

Shape Turret(float radius, float height, const TowerStyle& style) {
    // Works on a copy whose sides and tile rows are overridden, so those two settings of the
    // caller have no effect on a turret.
    TowerStyle small = style;
    small.Sides = kLow;
    small.TileRows = 0;
    return Lathe({{0, -radius * 1.5f}, {radius * 1.08f, 0}}, kLow).Paint(style.Trim) +
           Lathe({{radius, 0}, {radius, height}}, kLow).Paint(style.Wall) +
           Slit(radius * 0.55f, radius, style.Trim).Ring(2, radius).Up(height * 0.75f - radius) +
           Crowned(radius, height, small);
}

Shape Column(float radius, float height, const Color& color) {
    const float wide = radius * 1.55f;
    return Lathe({{wide, 0},
                  {wide, radius * 0.7f},
                  {radius, radius * 1.3f},
                  {radius * 0.88f, height - radius * 1.3f},
                  {wide, height - radius * 0.5f},
                  {wide, height}},
                 6)
        .Paint(color);
}

Shape Steps(float width, int count, const Color& color) {
    constexpr float kRise = 0.1f;
    constexpr float kTread = 0.16f;
    return Many(count, [&](int i) {
        // The first slab is the widest and lowest, and later ones rise through it from the ground.
        // Three steps spread by 0.48, 0.32 and 0.16 and are 0.1, 0.2 and 0.3 high.
        const float spread = kTread * (count - i);
        return Slab(outline::Arch(width + spread, 0.12f + spread), kRise * (i + 1), 0.03f)
            .TurnY(180)
            .Paint(Lighter(color, 0.2f * (i % 2)));
    });
}

Shape Balcony(float radius, const Color& color) {
    constexpr float kRail = 0.32f;
    const Shape floor =
        Lathe({{0, -radius * 0.6f}, {radius, -0.06f}, {radius, 0}, {0, 0}}, kLow).Keep(kZero, -kForward);
    const Shape rail = Tube(path::Arc(radius * 0.93f, 180, 360, 5), 0.04f, 4, Ends::Open).TurnX(90).Up(kRail);
    const Shape bars = Many(6, [&](int i) {
        // Six bars at 36 degrees span the half circle from end to end, at the same radius as the
        // rail they carry.
        return Rod(kZero, kUp * kRail, 0.028f, 3).Move(radius * 0.93f, 0, 0).TurnY(36.0f * i);
    });
    return (floor + rail + bars).Paint(color);
}

}  // namespace fw::kit
