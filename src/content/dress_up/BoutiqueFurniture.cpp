/*
 * Models the boutique's furniture from the kit's basic shapes. Each function returns a finished
 * shape and touches no scene node or shared state, so the caller may scale, turn, repeat or merge
 * the results. Fronts face -z, and pieces for the floor stand on y = 0. The small helpers at the
 * top are parts for the larger pieces: dresses for the rail, hats and perfume for the shelf, bulbs
 * for the mirror and the stage.
 */
#include "content/dress_up/BoutiqueFurniture.h"

#include "content/kit/Architecture.h"
#include "content/kit/Scenery.h"

namespace fw::content::boutique {
namespace {

using namespace kit;

/// A vertex alpha below 1 lifts a colour out of the light's reach.
constexpr Color Glowing(const Color& color) {
    return color.WithAlpha(0.1f);
}

/// Unlit, so that a disc that faces the front does for a ball.
Shape Bulb(float radius) {
    return Flat(outline::Circle(radius)).Paint(Glowing(Lighter(kButter, 0.7f)));
}

/// Hangs from the origin.
Shape LittleDress(const Color& color, const Color& trim) {
    const Shape hook = Tube(path::Arc(0.035f, -90, 180, 6), 0.008f, 4).Paint(kGold);
    const Shape bodice = Lathe({{0.07f, -0.24f}, {0.1f, -0.13f}, {0.085f, -0.06f}, {0, -0.04f}}).Paint(color);
    const Shape sleeves = Sphere(0.052f, kLow).Move(0.115f, -0.1f, 0).MirrorX().Paint(trim);
    // The skirt's top at -0.23 overlaps the bodice's foot at -0.24 with the same radius, so no gap
    // opens at the waist.
    const Shape skirt = Lathe({{0.225f, -0.56f}, {0.2f, -0.42f}, {0.13f, -0.29f}, {0.07f, -0.23f}})
                            .Wedges({color, Lighter(color)}, 12);
    const Shape hem = Valance(0.228f, 0.07f, {trim}).Up(-0.55f);
    // The parts are turned round an axis and then flattened in depth. The hook and the bow are
    // added after that and keep their shape; at z = -0.06 the bow clears the waist, whose depth is
    // now about 0.04.
    return hook + (bodice + sleeves + skirt + hem).Scale(1, 1, 0.55f) +
           Bow(0.14f, trim).Move(0, -0.24f, -0.06f);
}

Shape HatBox(float radius, float height, const Color& color, const Color& lid) {
    // The lid starts 0.04 below the top and is 0.06 high, so a closed box is 0.02 higher than its
    // height says. HatBoxes counts on this.
    return Cylinder(radius, height, kHigh).Wedges({color, kSnow}, kHigh) +
           Cylinder(radius * 1.07f, 0.06f, kHigh, 0.02f).Up(height - 0.04f).Paint(lid);
}

Shape SunHat(const Color& color, const Color& band) {
    const Shape hat =
        Lathe({{0, 0}, {0.2f, 0}, {0.2f, 0.02f}, {0.1f, 0.05f}, {0.095f, 0.12f}, {0.06f, 0.16f}, {0, 0.17f}},
              kHigh)
            .Paint(color);
    const Shape stand = Lathe({{0.07f, 0}, {0.02f, 0.03f}, {0.015f, 0.16f}}, kLow).Paint(kGold);
    // The hat and its trimmings are tilted together about the middle of the brim and then raised,
    // while the stand stays upright. The stand's top, at 0.16, ends inside the crown.
    return stand + (hat + Torus(0.1f, 0.022f).Up(0.065f).Paint(band) +
                    FlowerHead(0.05f, kSnow).Move(0.04f, 0.08f, -0.11f))
                       .TurnZ(12)
                       .TurnX(-15)
                       .Up(0.13f);
}

Shape Perfume(const Color& color) {
    return Sphere(0.07f).Up(0.065f).Gradient(color, Lighter(color)) +
           Cylinder(0.02f, 0.04f, kLow).Up(0.13f).Paint(kGold) + PlumpHeart(0.07f).Up(0.19f);
}

/// Lies flat along the front of a circle and points both ways: what stands in it can be turned.
Shape TurnArrows(float radius) {
    // The shaft has points every 0.07 along both edges because the warp moves only points: with
    // none between the ends it would stay straight.
    const Outline arrow{{0, -0.018f},    {0.07f, -0.018f}, {0.14f, -0.018f}, {0.21f, -0.018f},
                        {0.21f, -0.06f}, {0.31f, 0},       {0.21f, 0.06f},   {0.21f, 0.018f},
                        {0.14f, 0.018f}, {0.07f, 0.018f},  {0, 0.018f}};
    return Flat(arrow)
        .TurnX(90)
        .Warp([radius](const Vector3& at) {
            // x becomes a length along the circle and z a distance from it, so the arrow keeps its
            // size as it bends. On a stage of radius 0.68 the circle has radius 0.46, and the tip
            // at 0.31 lands about 38 degrees round. At x = 0 the angle is 0, so the mirrored arrow
            // joins without a gap.
            return (radius - at.z) * Vector3(std::sin(at.x / radius), 0, -std::cos(at.x / radius)) +
                   kUp * at.y;
        })
        .MirrorX()
        .Paint(kSnow);
}

}  // namespace

Shape Bow(float width, const Color& color) {
    // The sizes are all shares of the width, so a bow of another width keeps its proportions. The
    // turns lay the loop almost level and let the tail hang down and outwards; MirrorX then makes
    // the pair.
    const Shape loop = Puffy(outline::Petal(0.42f * width, 0.5f * width, 16), 0.25f * width).TurnZ(-80);
    const Shape tail = Puffy(outline::Leaf(0.18f * width, 0.45f * width), 0.08f * width, 1).TurnZ(-150);
    return (loop + tail).MirrorX().Paint(color) +
           Sphere(0.11f * width, kLow).Move(0, 0, -0.04f * width).Paint(Darker(color, 0.2f));
}

// The drum's top is at the given height, and the mats and arrows lie less than two millimetres
// above it. The step round its foot is wider and 0.4 as high. Some sizes are fixed rather than
// shares of the radius, so a very different stage would look different in its details.
Shape Stage(float radius, float height) {
    constexpr int kSides = 56;
    const Shape step = Cylinder(radius * 1.16f, height * 0.4f, kSides, 0.03f).Paint(kViolet);
    const Shape drum = Cylinder(radius, height, kSides, 0.025f).Paint(kRose);
    // Half discs, with only the part below their middle kept, hang in a ring round the drum. The
    // smaller set stands 0.003 further out, so it shows on top of the larger.
    const auto swag = [&](float scale, float out, const Color& color) {
        return Flat(outline::Circle(0.09f * scale, 20))
            .Keep(kZero, -kUp)
            .Up(height - 0.03f)
            .Ring(24, radius + out)
            .Paint(color);
    };
    const Shape rim = Torus(radius, 0.028f, kSides, 8).Up(height - 0.012f).Paint(kGold);
    constexpr float kMatDepth = 0.045f;
    const Outline outer = outline::Scallop(radius * 0.93f, 20, kMatDepth, 8);
    // Its dips come in to 0.87 * radius - kMatDepth, and the outer mat's hole is made 0.01 smaller
    // than that, so no gap shows between them.
    const Outline inner = outline::Scallop(radius * 0.87f, 20, kMatDepth, 8);
    // The inner mat hides the middle of the outer one.
    const auto mat = [&](const Shape& face, float lift, const Color& color) {
        return face.TurnX(90).Up(height + lift).Paint(color);
    };
    // The mats and the arrows rise in steps of 0.0005 to keep their order. The bulbs are tipped
    // back, set along an arc in the upright plane and then tipped forward with it, which lays the
    // arc on the step and leaves the discs facing front. Angles from 187.5 to 352.5 are the lower
    // half of the arc, which becomes the front of the stage; the eleven bulbs are 16.5 degrees
    // apart.
    return step + drum + swag(1, 0.004f, kSnow) + swag(0.75f, 0.007f, kBlush) + rim +
           mat(Band(outer, radius * 0.87f - kMatDepth - 0.01f), 0.0005f, kSnow) +
           mat(Flat(inner), 0.001f, kLilac) + TurnArrows(radius * 0.68f).Up(height + 0.0015f) +
           Bulb(0.022f)
               .TurnX(-90)
               .At(path::Arc(radius * 1.09f, 187.5f, 352.5f, 11))
               .TurnX(90)
               .Up(height * 0.4f + 0.02f);
}

Shape Mirror(float width, float height) {
    const Outline arch = outline::Arch(width, height, 28);
    const Shape glass =
        Flat(arch).Gradient(Glowing(Lighter(kSky, 0.45f)), Glowing(Mix(kSky, kCornflower, 0.45f)));
    const Shape gleam = Flat(outline::Rectangle(0.07f, 0.5f, 0.03f)) +
                        Flat(outline::Rectangle(0.03f, 0.3f, 0.012f)).Move(0.1f, 0, 0);
    const Shape gleams =
        gleam.TurnZ(-35)
            .Paint(Glowing(Lighter(kSky, 0.6f)))
            .At({{-0.27f * width, 0.72f * height, -0.005f}, {0.3f * width, 0.25f * height, -0.005f}});
    // Where the straight sides end and the half circle begins: 1.72 - 0.75 = 0.97 for the
    // boutique's mirror. The height must be more than half the width.
    const float spring = height - width / 2;
    // Three bulbs a side, at 1/6, 1/2 and 5/6 of the straight part. They stop short of its top,
    // because the arc's own first and last bulbs sit there.
    Shape bulbs =
        Bulb(0.04f).Move(width / 2 + 0.06f, spring / 2, -0.085f).Row(3, {0, spring / 3, 0}).MirrorX();
    bulbs += Bulb(0.04f).Move(0, spring, -0.085f).At(path::Arc(width / 2 + 0.06f, 0, 180, 10));
    return glass + gleams + Frame(arch, 0.11f, 0.07f).Paint(kGold) +
           Frame(arch, 0.025f, 0.08f).Paint(Lighter(kButter)) + bulbs;
}

// Hangs from x = 0 to the width, with its straight outer edge at x = width. For the other side it
// has to be mirrored.
Shape Curtain(float width, float height, const Color& color) {
    // The cloth has 14 rows, so one row of points falls exactly on the tie and the narrowest place
    // is not cut off.
    constexpr float kTieAt = 5.0f / 14;
    constexpr float kGathered = 0.24f;
    // The share of the width that the cloth takes at a height: 0.52 at the foot, 0.24 at the tie
    // and 1 at the top. The root makes it open quickly above the tie: halfway up from there it is
    // already 0.24 + 0.76 * 0.71 = 0.78.
    const auto spread = [&](float v) {
        return v > kTieAt ? Mix(kGathered, 1.0f, std::sqrt(InverseLerp(kTieAt, 1, v)))
                          : Mix(0.52f, kGathered, std::pow(v / kTieAt, 2.0f));
    };
    const auto fold = [](float u) { return std::sin(u * 5 * kTau); };
    // Six columns a fold: thinner strips would cost more to draw than they show.
    MeshData cloth = Surface(30, 14, [&](float u, float v) {
                         return Vector3(width * (1 - (1 - u) * spread(v)), v * height, -0.04f * fold(u));
                     }).Data();
    // The same wave that moves the cloth also colours it, so the folds that come forward are light
    // and those that go back are dark. It relies on the first texture coordinate being the u of
    // the surface.
    for (std::size_t i = 0; i < cloth.Uvs.size(); ++i)
        cloth.Colors[i] = Mix(Darker(color, 0.25f), Lighter(color, 0.2f), 0.5f + 0.5f * fold(cloth.Uvs[i].x));
    const Shape tassel = Rod(kZero, {0, -0.16f, 0}, 0.01f) + Sphere(0.03f, kLow).Up(-0.17f) +
                         Cone(0.045f, 0.13f, kLow).Up(-0.29f);
    const Shape tie =
        Torus(width * kGathered / 2, 0.026f).Scale(1.1f, 1, 0.7f).TurnZ(12) + tassel.Move(0, 0, -0.11f);
    // The gathered cloth reaches from 0.76 to 1 of the width, so the tie sits at its middle, 0.88.
    return Shape(cloth) + tie.Paint(kGold).Move(width * (1 - kGathered / 2), kTieAt * height, 0);
}

Shape ClothesRail(float width, float height) {
    const Shape post = Lathe({{0.13f, 0}, {0.11f, 0.03f}, {0.022f, 0.06f}, {0.02f, height}}, kLow) +
                       Sphere(0.045f, kLow).Up(height + 0.03f);
    const Shape rail =
        post.Move(width / 2, 0, 0).MirrorX() + Rod({-width / 2, height, 0}, {width / 2, height, 0}, 0.016f);
    const std::pair<Color, Color> dresses[] = {
        {kSky, kSnow}, {kButter, kTangerine}, {kViolet, kBlush}, {kTeal, kSnow}};
    // The dresses hang evenly about the middle, at -0.315, -0.105, 0.105 and 0.315 of the width,
    // and are turned so that they overlap like clothes on a rail. The count must match the array.
    return rail.Paint(kGold) + Many(4, [&](int i) {
               return LittleDress(dresses[i].first, dresses[i].second)
                   .TurnY(-32)
                   .Move(width * (0.21f * static_cast<float>(i) - 0.315f), height - 0.015f, 0);
           });
}

Shape HatBoxes() {
    // Each box stands on the lid below: 0.24 + 0.02 = 0.26, then 0.26 + 0.2 + 0.02 = 0.48. A
    // change in one height moves those above it.
    return HatBox(0.25f, 0.24f, kMint, kTeal) + HatBox(0.19f, 0.2f, kLilac, kViolet).Move(0.02f, 0.26f, 0) +
           HatBox(0.13f, 0.15f, kButter, kTangerine).Move(-0.01f, 0.48f, 0) + Bow(0.24f, kBerry).Up(0.7f);
}

Shape Shelf(float width) {
    // The board's top is at y = 0 and its back at z = 0, so goods are placed as if on a floor and
    // the shelf can be set straight against a wall.
    const Shape board = RoundedBox({width, 0.05f, 0.34f}, 0.02f).Move(0, -0.05f, -0.17f).Paint(kSnow);
    const Shape frill = Flat(outline::Frill(width, 0.07f, 10, 6)).Move(0, -0.04f, -0.33f).Paint(kRose);
    // The negative scale mirrors the second hat, so that the two lean opposite ways.
    const Shape goods = SunHat(kButter, kBerry).Move(-0.3f * width, 0, 0) + Perfume(kSky) +
                        Perfume(kRose).Scale(0.75f).Move(0.13f, 0, 0) +
                        SunHat(kLilac, kTeal).Scale(-0.9f, 0.9f, 0.9f).Move(0.35f * width, 0, 0);
    return board + frill + goods.Move(0, 0, -0.2f);
}

Shape Pouffe(const Color& color) {
    const Shape cushion =
        Lathe(outline::Smooth({{0.2f, 0.16f}, {0.25f, 0.21f}, {0.22f, 0.28f}, {0.1f, 0.3f}, {0, 0.28f}}), 28)
            .Paint(color);
    const Shape skirt = Cone(0.26f, 0.17f, 28, 0.22f).Wedges({kSnow, Lighter(color)}, 28);
    // The gold ring covers the seam between cushion and skirt. The bow is moved to the front
    // before it is turned, so the turn carries it round the pouffe instead of twisting it on the
    // spot.
    return cushion + skirt + Torus(0.225f, 0.018f, 28).Up(0.17f).Paint(kGold) +
           Sphere(0.025f).Up(0.29f).Paint(kGold) + Bow(0.2f, kBerry).Move(0, 0.16f, -0.26f).TurnY(-20);
}

Shape Bouquet() {
    const Shape vase =
        Lathe({{0.09f, 0}, {0.16f, 0.12f}, {0.14f, 0.26f}, {0.08f, 0.34f}, {0.11f, 0.4f}}, kHigh)
            .Stripes({kSky, kSnow}, 5);
    const Color petals[] = {kRose, kButter, kSnow, kLilac, kCherry};
    // The flower heads are first set 0.14 from the middle, then turned about it in steps of 72
    // degrees, and only then raised. Raised first, they would circle the foot of the vase instead
    // of the leaves.
    return vase +
           Foliage({{{0, 0.55f, 0}, 0.17f}, {{-0.13f, 0.48f, 0}, 0.11f}, {{0.13f, 0.48f, 0}, 0.11f}}, kLeaf) +
           Many(5, [&](int i) {
               return FlowerHead(0.085f, petals[i])
                   .Move(0, 0.14f, -0.14f)
                   .TurnZ(72.0f * static_cast<float>(i))
                   .Up(0.56f);
           });
}

}  // namespace fw::content::boutique
