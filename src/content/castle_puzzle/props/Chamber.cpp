/*
 * Makes walls, floors, windows and hangings for rooms whose back wall is an arc of a circle. The
 * wall's middle lies at the origin, the circle's axis 8 units before it, towards -z. Places on the
 * wall are lengths along the arc, which one function turns into a position and a turn, so a thing
 * modelled flat against z = 0 can be hung anywhere. Candlelight and shadows are painted into the
 * colours of walls and floors, for the place where each piece is made.
 */
#include "content/castle_puzzle/props/Chamber.h"

#include "content/kit/Architecture.h"
#include "engine/math/Random.h"

namespace fw::content::castle {
namespace {

constexpr float kRadius = 8;
/// Of the stretch that is built, to either side of the middle.
constexpr float kReach = 9;
constexpr float kHeight = 4.4f;
constexpr float kFloorDepth = 7.7f;

/// Candlelight: bright in the middle of the room and deepening towards its edges.
Color Lamplit(const Color& color, const Vector3& at) {
    // Unchanged within 1.5 of the point (0, 1, -1.5) and darkest from 7.5 on; at a distance of 4.5
    // the colour is darkened by half of 0.55, so 0.275.
    return Darker(color, 0.55f * SmoothStep(1.5f, 7.5f, glm::length(at - Vector3(0, 1, -1.5f))));
}

/// A band of the wall between two heights, standing `proud` of it.
Shape Band(float bottom, float top, float proud, int columns = 24) {
    return Surface(columns, 1, [=](float u, float v) {
        // Arc length over radius: the ends lie at 9 / 8 = 1.125 radians, about 64.5 degrees, to
        // either side.
        const float angle = (2 * u - 1) * kReach / kRadius;
        return Vector3((kRadius - proud) * std::sin(angle), Mix(bottom, top, v),
                       (kRadius - proud) * std::cos(angle) - kRadius);
    });
}

Shape Rail(float height, float radius, const Color& color) {
    // The arc is drawn upright around 90 degrees, from about 25.5 to 154.5, then tipped flat by
    // the quarter turn and moved so that it follows the wall.
    const float reach = Degrees(kReach / kRadius);
    return Tube(path::Arc(kRadius - 0.03f, 90 - reach, 90 + reach, 24), radius, 5, Ends::Open)
        .TurnX(90)
        .Move(0, height, -kRadius)
        .Paint(color);
}

/// Copies all along the wall, `step` apart.
Shape AllAlong(float step, float shift, const std::function<Shape(float along)>& make) {
    Shape row;
    // Goes back whole steps from the shift: with step 0.8 and no shift, floor(11.25) = 11 steps to
    // -8.8, then 23 copies up to 8.8. The step must be above zero, or the loop does not end.
    for (float along = shift - step * std::floor(kReach / step); along < kReach; along += step)
        row += OnWall(make(along), along);
    return row;
}

Shape FloorTile(const Vector2& corner, const Vector2& size, const Color& color) {
    return Surface(1, 1,
                   [=](float u, float v) { return Vector3(corner.x + u * size.x, 0, corner.y + v * size.y); })
        .Paint([color](const Vector3& at) {
            // The distance in from the curved wall: the shade is 0.5 at the wall and gone from 1.8
            // on. The corner passed in must be the tile's final one, since a later move would
            // leave the shade as it was.
            const float fromWall = kRadius - glm::length(at + Vector3(0, 0, kRadius));
            return Darker(color,
                          0.5f * SmoothStep(1.8f, 0, fromWall) + 0.3f * SmoothStep(2, 7, std::abs(at.x)));
        });
}

Shape Glowing(const Outline& figure, const Color& color) {
    // An alpha of 0 would vanish under alpha blending, so these figures need a look that does not
    // blend by it.
    return Flat(figure).Paint(color.WithAlpha(0));
}

}  // namespace

Shape OnWall(const Shape& thing, float along, float height) {
    // The order matters: out to the wall, round the circle's axis while that is still at z = 0,
    // then back by the radius. A length of 4 gives half a radian, about 28.6 degrees.
    return thing.Move(0, height, kRadius - 0.04f).TurnY(Degrees(along / kRadius)).Move(0, 0, -kRadius);
}

Shape PaperedWall(const Color& paper, const Color& panels) {
    constexpr float kDado = 0.85f;
    constexpr int kStripes = 45;
    constexpr float kStripeWidth = 2 * kReach / kStripes;
    const Shape stripes = Band(kDado, kHeight, 0, kStripes).PaintFaces([=](const Vector3& at) {
        // Finds the arc length again from the position, counted from the left end. The band has
        // one column per stripe, so a face never spans two; in the middle 9 / 0.4 = 22.5 gives
        // stripe 22, a pale one.
        const float along = std::atan2(at.x, at.z + kRadius) * kRadius + kReach;
        const bool isPale = static_cast<int>(along / kStripeWidth) % 2 == 0;
        return Lamplit(isPale ? Lighter(paper, 0.22f) : paper, {at.x, 1.5f, at.z});
    });
    const Shape star = Flat(outline::Star(0.075f)).Paint(Lighter(kButter, 0.4f));
    const Shape panel =
        Frame(outline::Rectangle(0.52f, 0.36f), 0.04f, 0.03f).Paint(Lighter(panels, 0.35f)).Up(0.46f);
    // A shift of one stripe and a step of two put the stars on the middles of the darker stripes:
    // the first, at -8.4, is 0.6 from the left end, the middle of stripe 1.
    return stripes +
           AllAlong(2 * kStripeWidth, kStripeWidth, [&](float) { return star.Row(5, kUp * 0.6f).Up(2.5f); }) +
           Band(0, kDado, 0.02f).Gradient(Darker(panels, 0.5f), panels) +
           AllAlong(0.8f, 0, [&](float) { return panel; }) + Rail(kDado, 0.055f, kCream) +
           Rail(0.04f, 0.08f, kCream);
}

Shape StoneWall(const Color& stone) {
    constexpr float kCourse = 0.4f;
    constexpr float kLength = 0.76f;
    const Shape block = Flat(outline::Rectangle(kLength - 0.05f, kCourse - 0.05f, 0.09f, 2));
    RandomStream chance(3);
    Shape wall =
        Band(0, kHeight, 0).Paint([=](const Vector3& at) { return Lamplit(Darker(stone, 0.3f), at); });
    for (int course = 0; course < static_cast<int>(kHeight / kCourse); ++course) {
        const float height = (static_cast<float>(course) + 0.5f) * kCourse;
        // Every second course is shifted by half a block, 0.38. Blocks are 0.05 smaller than their
        // cells, so the darker band behind shows as joints.
        wall += AllAlong(kLength, course % 2 == 0 ? 0 : kLength / 2, [&](float along) {
            const Color own = Mix(stone, chance.Value() < 0.5f ? kBlush : kSky, chance.Range(0.0f, 0.22f));
            const Color lit = Lamplit(own, {along, height, 0});
            return block.Gradient(lit, Lighter(lit, 0.1f)).Up(height);
        });
    }
    return wall + Rail(0.04f, 0.1f, Darker(stone, 0.2f));
}

Shape ChequeredFloor(const Color& light, const Color& dark) {
    constexpr float kSide = 0.7f;
    constexpr int kAcross = 22;
    return Many(kAcross * static_cast<int>(kFloorDepth / kSide), [=](int tile) {
        // Columns run from -11 to 10, rows from -1 away from the wall. The test for 0 holds for
        // negative sums too: -12 % 2 is 0 and -11 % 2 is -1.
        const glm::ivec2 cell(tile % kAcross - kAcross / 2, -1 - tile / kAcross);
        return FloorTile(Vector2(cell) * kSide, Vector2(kSide), (cell.x + cell.y) % 2 == 0 ? light : dark);
    });
}

Shape PlankFloor(const Color& wood) {
    constexpr int kAcross = 34;
    const Vector2 plank(0.44f, 1.9f);
    RandomStream chance(5);
    const Shape joints =
        FloorTile({-kRadius, -kFloorDepth}, {2 * kRadius, kFloorDepth}, Darker(wood, 0.2f)).Up(-0.01f);
    return joints + Many(kAcross * 4, [&](int index) {
               const Vector2 cell(index % kAcross - kAcross / 2, -1 - index / kAcross);
               // As kAcross is even, a column keeps its stagger in all rows. With an odd number it
               // would change from row to row, and planks would overlap.
               const Vector2 stagger(0, index % 2 == 0 ? 0 : plank.y / 2);
               return FloorTile(cell * plank + stagger, plank - Vector2(0.02f),
                                Lighter(wood, chance.Range(0.0f, 0.22f)));
           });
}

Shape DayWindow(float width, float height) {
    const Outline arch = outline::Arch(width, height, 10);
    // The hills are ovals wider than the window and centred on its foot, so they are cut at the
    // foot and at both sides.
    const auto within = [=](const Shape& shape) {
        return shape.Above().Keep({-width / 2, 0, 0}, kRight).Keep({width / 2, 0, 0}, -kRight);
    };
    const Shape cloud = Glowing(outline::Oval(0.34f, 0.13f, 10), kSnow) +
                        Glowing(outline::Circle(0.09f, 10), kSnow).Up(0.05f);
    const Shape view =
        Flat(arch).Gradient(Lighter(kSky, 0.7f).WithAlpha(0), Mix(kSky, kCornflower, 0.4f).WithAlpha(0)) +
        within(Glowing(outline::Oval(1.3f * width, 0.55f * height), kMint).Move(0.3f * width, 0, -0.005f)) +
        within(Glowing(outline::Oval(1.3f * width, 0.36f * height), kGrass).Move(-0.3f * width, 0, -0.01f)) +
        cloud.At({{-0.2f * width, 0.66f * height, -0.01f}, {0.22f * width, 0.42f * height, -0.01f}});
    const Shape bars = Rod({0, 0, -0.03f}, {0, height, -0.03f}, 0.02f) +
                       Rod({-width / 2, 0.56f * height, -0.03f}, {width / 2, 0.56f * height, -0.03f}, 0.02f);
    return (view +
            (bars + Frame(arch, 0.11f, 0.09f) + RoundedBox({width + 0.4f, 0.1f, 0.3f}, 0.04f).Up(-0.1f))
                .Paint(kCream))
        .Move(0, 0, -0.03f);
}

Shape NightWindow(float radius) {
    const Outline round = outline::Circle(radius, 24);
    const Shape stars = Many(7, [=](int star) {
        const auto n = static_cast<float>(star);
        // Moved out first and turned after, so the turn carries the star round the centre. Steps
        // of 51 degrees spread seven stars over nearly the full circle, between 0.44 and 0.8 of
        // the radius.
        return Glowing(outline::Star(radius * (0.06f + 0.02f * static_cast<float>(star % 3))), kSnow)
            .Move(0, radius * (0.62f + 0.18f * std::sin(5 * n)), -0.01f)
            .TurnZ(51 * n + 20);
    });
    return (Flat(round).Gradient(Color::Hex(0x9A7BE8, 0), Color::Hex(0x4B4BB8, 0)) + stars +
            Glowing(outline::Crescent(0.42f * radius), kButter).TurnZ(25).Move(0, 0, -0.01f) +
            Frame(round, 0.07f, 0.08f).Paint(kGold) +
            RoundedBox({0.4f * radius, 0.17f, 0.14f}, 0.04f).Paint(kCream).Up(radius + 0.06f).Rosette(16))
        .Move(0, 0, -0.05f);
}

Shape Drapes(float width, float height, const Color& cloth) {
    constexpr float kTie = 0.33f;
    const auto spread = [](float v) {
        // Gives 1 at the top, 0.3 at the tie and 0.5 at the foot. For a width of 2, the curtain's
        // inner edge is at -0.15 at the top, -0.92 at the tie and -0.7 at the foot.
        return 0.3f + 0.7f * SmoothStep(kTie, 1, v) + 0.2f * SmoothStep(kTie, 0, v);
    };
    const float edge = width / 2 + 0.25f;
    const float full = 0.55f * width;
    const auto fold = [](float u) { return std::cos(u * 3 * kTau); };
    const Shape curtain =
        Surface(12, 7, [=](float u, float v) {
            return Vector3(u * full * spread(v) - edge, v * height, -0.18f + 0.045f * fold(u));
        }).Paint([=](const Vector3& at) { return Darker(cloth, 0.5f * InverseLerp(-0.22f, -0.13f, at.z)); });
    const Shape tie = Tube(
        {{-edge, kTie * height + 0.04f, -0.24f}, {0.3f * full - edge, kTie * height, -0.24f}}, 0.035f, 5);
    const Shape pelmet =
        Extrude(outline::Frill(2 * edge + 0.1f, 0.3f, 5), 0.05f).Paint(cloth).Move(0, height + 0.05f, -0.27f);
    const Shape pole =
        Tube({{-edge - 0.1f, height + 0.05f, -0.3f}, {edge + 0.1f, height + 0.05f, -0.3f}}, 0.045f);
    // Only the left curtain and its tie are modelled, then mirrored; pelmet and pole already span
    // both sides.
    return (curtain + tie.Paint(kGold)).MirrorX() + pelmet + pole.Paint(kGold);
}

Shape Pilaster(float height, const Color& color) {
    const Shape ring = Torus(0.19f, 0.04f, 10, 4).Paint(kGold);
    // The base is 0.3 high, and the lower ring sits just there, where the shaft comes out of it.
    return (Cylinder(0.26f, 0.3f, 10, 0.05f) + Cylinder(0.17f, height, 10))
               .Gradient(Darker(color, 0.15f), color) +
           ring.Up(0.33f) + ring.Up(0.95f);
}

}  // namespace fw::content::castle
