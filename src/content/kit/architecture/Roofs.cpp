/*
 * Turns a few measurements into roof meshes, building one slope, wedge or stripe and repeating it
 * by mirroring, turning or copying. The tiled roofs describe a slope as a sheet function of u
 * (along the eaves) and v (from eaves to top) and hand it to Tiles. The gable and hip roofs sample
 * that same function again for the dark boards beneath, so both layers follow one curve. Trim,
 * ridges and knobs are added last from the same profile points, so a change to a profile moves
 * them along with it.
 */
#include "content/kit/architecture/Roofs.h"

#include "content/kit/shape/MeshBuilder.h"

namespace fw::kit {
namespace {

/// The height of a slope, from 0 at the eaves to 1 at the top: flat at first, then steeper.
float Swoop(float v) {
    // The steepness grows from 0.55 at v = 0 to 1.45 at v = 1; halfway up, the height is only
    // 0.39. Values a little below 0 are passed in too, and give a point just under the eaves.
    return v * (0.55f + 0.45f * v);
}

float OverhangFor(float width) {
    return 0.1f + 0.055f * width;
}

Shape Lobe(float width, float height, const Color& color) {
    return Flat(outline::Frill(width, height, 1, 4)).Paint(color);
}

}  // namespace

// Samples the sheet at six corners per tile and lifts them along the surface normal. The sheet
// must accept v slightly below 0, because the lowest row hangs over the eaves by 0.12 of a row,
// and u slightly above 1, because of the step used for the normal.
Shape Tiles(int across, int rows, const Color& color, const std::function<Vector3(float, float)>& sheet) {
    // In tile widths and rows. The top lies hidden under the row above.
    static const std::array<Vector2, 6> kCorners{
        {{0, 1.4f}, {0, 0.22f}, {0.28f, -0.12f}, {0.72f, -0.12f}, {1, 0.22f}, {1, 1.4f}}};
    // The lift is 13% of a row's length along the slope, measured straight from eaves to top at
    // mid-width, so tiles grow thicker with the roof.
    const float lift = 0.13f * glm::distance(sheet(0.5f, 0), sheet(0.5f, 1)) / rows;
    Shape tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < across; ++column) {
            MeshBuilder mesh;
            for (const Vector2& corner : kCorners) {
                const float u = (column + corner.x) / across;
                // Stops short of the top, where a cone or a square hip shrinks to a point. There
                // the step along u would have no length and the normal could not be normalized;
                // 0.995 leaves room for the step of 0.004.
                const float v = std::min((row + corner.y) / rows, 0.995f);
                const Vector3 at = sheet(u, v);
                // The order of the cross product picks the outer side. A sheet whose u runs the
                // other way round would turn the normals inwards and sink the tiles into the roof.
                const Vector3 normal =
                    glm::normalize(glm::cross(sheet(u, v + 0.004f) - at, sheet(u + 0.004f, v) - at));
                // A tile slants against the sheet: its lower edge floats 1.67 lifts up, its top
                // 0.15. Where two rows overlap, the upper one is one full lift higher, for
                // instance 1.33 over 0.33, so they don't cut through each other.
                mesh.Vertex(at + normal * (lift * (1.55f - corner.y)), normal);
            }
            for (int i = 2; i < 6; ++i) mesh.Triangle(0, i - 1, i);
            MeshData tile = mesh.Finish().Data();
            const Color own = Lighter(color, (row + column) % 2 ? 0.1f : 0);
            for (int i = 0; i < 6; ++i) {
                // The corners under the next row are darkened as a painted shadow. The last row
                // has nothing above it and keeps its colour. The index relies on the vertices
                // staying in the order they were added.
                const bool isTucked = kCorners[i].y > 1 && row + 1 < rows;
                tile.Colors[i] = isTucked ? Darker(own, 0.5f) : kCorners[i].y < 0 ? Lighter(own, 0.22f) : own;
            }
            tiles += Shape(std::move(tile));
        }
    }
    return tiles;
}

// Builds the half on the +x side and mirrors it. The ridge lies on the mirror plane and is added
// afterwards, so it isn't doubled.
Shape GableRoof(const Vector3& size, const Color& tiles, const Color& gable, const Color& trim) {
    const float overhang = OverhangFor(size.x);
    const float half = size.x / 2 + overhang;
    const float depth = size.z + 1.3f * overhang;
    // Lowers the eaves so that the slope passes the top of the side wall near y = 0. With a width
    // of 2 and a height of 1 the drop is 0.109, and the slope crosses the wall 0.012 above it.
    const float drop = Swoop(overhang / half) * size.y;
    const auto slopeAt = [=](float v) {
        return Vector3(half * (1 - v), Swoop(v) * (size.y + drop) - drop, 0);
    };
    const auto sheet = [=](float u, float v) { return slopeAt(v) + kForward * (depth * (u - 0.5f)); };
    const int across = std::clamp(static_cast<int>(depth / 0.5f), 3, 6);
    const Shape boards = Surface(1, 3, sheet).Paint(Darker(tiles, 0.5f)).TwoSided();
    const float beam = 0.05f + 0.016f * size.x;
    const Shape edge =
        Tube({slopeAt(-0.04f), slopeAt(0.33f), slopeAt(0.66f), slopeAt(1)}, beam, 4, Ends::Flat)
            .Move(0, beam * 0.7f, depth / 2);
    const Shape ridge =
        Tube({-kForward * (depth / 2), kForward * (depth / 2)}, beam * 1.5f, kTiny).Up(size.y + beam * 0.6f);

    // Half a gable, from the peak down the slope to the wall and back along the foot. It shares
    // the points 0.66 and 0.33 with the trim, so both bend at the same heights. The points run
    // downwards as long as overhang / half is below 0.33, which takes a width above about 0.52.
    Outline wall{{0, size.y}};
    for (const float v : {0.66f, 0.33f, overhang / half}) wall.emplace_back(slopeAt(v));
    wall.insert(wall.end(), {{size.x / 2, 0}, {0, 0}});
    const Shape end = Flat(wall).Move(0, 0, -size.z / 2).Paint(gable).MirrorZ();
    return (Tiles(across, size.x > 1.3f ? 3 : 2, tiles, sheet) + boards + edge.MirrorZ().Paint(trim) + end)
               .MirrorX() +
           ridge.Paint(trim);
}

Shape HipRoof(const Vector3& size, const Color& tiles, const Color& trim) {
    const float shorter = std::min(size.x, size.z);
    const float overhang = OverhangFor(shorter);
    // All four slopes cover this same distance inwards, so they are equally steep and meet along
    // the diagonals. A house of 4 by 2 has a run of 1.21, which leaves a ridge 2 long; on the
    // short sides the slopes end in a point.
    const float run = shorter / 2 + overhang;
    const auto slope = [&](float width, float depth) {
        const auto sheet = [=](float u, float v) {
            return Vector3((2 * u - 1) * (width / 2 + overhang - run * v), Swoop(v) * size.y,
                           run * v - depth / 2 - overhang);
        };
        return (Tiles(std::clamp(static_cast<int>(width / 0.6f), 3, 6), 3, tiles, sheet) +
                Surface(1, 3, sheet).Paint(Darker(tiles, 0.5f)))
            .MirrorZ();
    };
    const auto hipAt = [&](float v) {
        return Vector3(size.x / 2 + overhang - run * v, Swoop(v) * size.y + 0.06f,
                       size.z / 2 + overhang - run * v);
    };
    const float beam = 0.06f + 0.012f * shorter;
    const Shape hips =
        Tube({hipAt(-0.03f), hipAt(0.33f), hipAt(0.66f), hipAt(1)}, beam, 4, Ends::Open).MirrorX().MirrorZ();
    const Vector3 peak = hipAt(1);
    // On a square plan the ridge has no length and a tube would have no direction, so a knob takes
    // its place. Otherwise one of x and z is zero at the peak, and flipping both gives the far end
    // whichever way the house lies.
    const Shape ridge = size.x == size.z
                            ? Knob(beam * 2).Move(peak)
                            : Tube({peak * Vector3(-1, 1, -1), peak}, beam * 1.4f, kTiny).Paint(trim);
    const Shape eaves = Box({size.x + 2 * overhang, 0.1f, size.z + 2 * overhang}).Up(-0.09f);
    return slope(size.x, size.z) + slope(size.z, size.x).TurnY(90) + (hips + eaves).Paint(trim) + ridge;
}

Shape ConeRoof(float radius, float height, const Color& color, int tileRows, int sides) {
    const float brim = radius * 1.2f + 0.06f;
    const auto profileAt = [=](float v) { return Vector2(brim * (1 - v), v * (0.62f + 0.38f * v) * height); };
    const Shape knob = Knob(0.045f + 0.07f * radius).Up(height);
    // Without rows the hat is one smooth lathe. This must return before Tiles, which divides by
    // the number of rows.
    if (tileRows == 0) {
        const Shape hat =
            Lathe({{radius * 0.8f, -0.04f}, {brim, -0.05f}, profileAt(0.04f), profileAt(0.45f), profileAt(1)},
                  sides);
        return hat.Gradient(color, Lighter(color, 0.3f)) + knob;
    }
    const auto sheet = [=](float u, float v) {
        const Vector2 at = profileAt(v);
        return Vector3(at.x * std::cos(u * kTau), at.y, at.x * std::sin(u * kTau));
    };
    const Shape lining =
        Lathe({{radius * 0.8f, -0.04f}, profileAt(0), profileAt(0.5f)}, sides).Paint(Darker(color, 0.5f));
    return Tiles(sides, tileRows, color, sheet) + lining + knob.Up(0.03f);
}

Shape OnionRoof(float radius, float height, const Color& color, const Color& stripe, int sides) {
    // The profile is in shares of radius and height and is scaled after the twist. The knob is
    // added after the scaling, which would otherwise squash it.
    const Shape bulb =
        Lathe({{0.88f, 0}, {1.17f, 0.15f}, {1.18f, 0.33f}, {0.86f, 0.52f}, {0.34f, 0.7f}, {0, 1}}, sides);
    return bulb.Wedges({color, stripe}, sides).Twist(35).Scale(radius, height, radius) +
           Knob(0.045f + 0.07f * radius).Up(height * 0.97f);
}

Shape TentRoof(float radius, float height, const Color& color, const Color& stripe, int wedges) {
    const Shape canvas = Lathe({{radius, 0}, {radius * 0.42f, height * 0.45f}, {0, height}}, wedges)
                             .Wedges({color, stripe}, wedges);
    return canvas + Valance(radius, 0.1f + radius * 0.13f, {color, stripe}, wedges) +
           Disc(radius, wedges).InsideOut().Paint(Darker(color));
}

Shape Valance(float radius, float height, const std::vector<Color>& colors, int lobes) {
    // Flat lobes stand on the chords of the circle, so that neighbours meet at their corners. With
    // 12 lobes and a radius of 1, each is 0.518 wide and 0.966 from the middle.
    const float half = kPi / lobes;
    return Many(lobes, [&](int i) {
        const Shape lobe =
            Lobe(2 * radius * std::sin(half), height, colors[i % colors.size()]).LitFrom(kUp, 0.2f);
        return lobe.Move(0, 0, -radius * std::cos(half)).TurnY(-90 - 360 * (i + 0.5f) / lobes);
    });
}

Shape Awning(float width, float reach, const Color& color, const Color& stripe, int stripes) {
    const float each = width / stripes;
    const float fall = reach * 0.6f;
    const Shape cloth = Surface(1, 2, [=](float u, float v) {
        return Vector3((u - 0.5f) * each, -fall * std::pow(1 - v, 1.7f), reach * (v - 1));
    });
    const Shape hem = Lobe(each, each * 0.5f + 0.04f, kWhite).LitFrom(kUp, 0.25f).Move(0, -fall, -reach);
    // The middle point follows the curve of the cloth: 0.5 to the power of 1.7 is about 0.31.
    const Shape cheek = Flat({{0, 0}, {-reach / 2, -fall * 0.31f}, {-reach, -fall}, {0, -fall}})
                            .TurnY(-90)
                            .Move(width / 2, 0, 0)
                            .Paint(color);
    // The lining reuses the cloth of one stripe, stretched to half the awning's width and moved a
    // quarter aside, and the mirror supplies the other half. It lies 0.005 lower so that it
    // doesn't flicker against the stripes.
    return Many(stripes,
                [&](int i) {
                    return (cloth + hem)
                        .Paint(i % 2 ? stripe : color)
                        .Move((i + 0.5f) * each - width / 2, 0, 0);
                }) +
           (cheek +
            cloth.Scale(stripes / 2.0f, 1, 1).Move(width / 4, -0.005f, 0).InsideOut().Paint(Darker(color)))
               .MirrorX();
}

Shape Knob(float radius, const Color& color) {
    return Sphere(radius, kTiny).Gradient(color, Lighter(color, 0.4f));
}

Shape Chimney(float width, float height, const Color& color) {
    const Outline plan = outline::Rectangle(width, width);
    const Shape stack = Loft(plan, {{0.85f, 0}, {1, height}}).Paint(color);
    const Shape cap =
        Slab(outline::Rectangle(width * 1.3f, width * 1.3f, width * 0.2f, 1), width * 0.35f, width * 0.08f)
            .Paint(kSnow);
    // The dark disc sits at 0.36 of the width, just above the cap's 0.35, or the two faces would
    // coincide. The lean comes last so that stack and cap tilt as one.
    return (stack + (cap + Disc(width * 0.36f, 6).Paint(kPlum).Up(width * 0.36f)).Up(height)).TurnZ(-4);
}

}  // namespace fw::kit
