/*
 * Judges generated meshes by numbers rather than by lists of vertices. One helper sums a signed
 * volume for closed solids, the other a signed area along z for flat figures, so a missing or
 * wrongly wound face shows up as a wrong total. The tests compare those totals with the formulas
 * for the ideal bodies, and look at single vertices only for positions, normals and colours.
 * Tolerances leave room for the flat facets that stand in for curves.
 */
#include <gtest/gtest.h>

#include "content/kit/Shapes.h"
#include "content/kit/sculpt/Rounding.h"

namespace fw::kit {
namespace {

/// Comes out right only for a surface that is closed and wound outwards throughout.
float VolumeOf(const Shape& shape) {
    // Away from the origin, so that a missing face cannot hide by passing through it.
    const MeshData data = shape.Move(1, 2, 3).Data();
    float volume = 0;
    for (std::size_t i = 0; i < data.Indices.size(); i += 3) {
        const auto corner = [&](int k) { return data.Positions[data.Indices[i + k]]; };
        // Each triangle forms a tetrahedron with the origin, and a . (b x c) / 6 is its signed
        // volume. What lies outside the solid is added by far faces and taken off again by near
        // ones. A solid wound inwards would give the negative volume.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ShapeTest, SolidsAreClosedAndFaceOutwardsWhateverIsDoneToThem) {
    struct Case {
        const char* Name;
        Shape Solid;
        float Volume;
    };
    // Area 2 * 2 - 1 * 1 = 3. The corners run clockwise, so the extrusion has to cope with that
    // winding to face outwards.
    const Outline clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes follow from the sizes. The capsule's height of 3 includes its caps: a cylinder
    // of length 1 (pi) and a unit ball (4 pi / 3) make 7 pi / 3. The loft narrows a 2 by 1 base to
    // a point at height 3: 2 * 3 / 3 = 2.
    const std::vector<Case> cases{
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.05f, 2), 6},
        {"sphere", Sphere(1, 40), 4 * kPi / 3},
        {"bevelled cylinder", Cylinder(1, 2, 40, 0.05f), 2 * kPi},
        {"cone", Cone(1, 3, 40), kPi},
        {"capsule", Capsule(1, 3, 40), 7 * kPi / 3},
        {"torus", Torus(2, 0.5f, 40, 30), kPi * kPi},
        {"concave extrusion", Extrude(clockwiseEll, 1, 0.02f), 3},
        {"cushion", Puffy(outline::Circle(1, 40), 1, 10), 2 * kPi / 3},
        {"loft", Loft(outline::Rectangle(2, 1), {{0, 0}, {1, 0}, {0, 3}}), 2},
        {"bent tube", Tube(path::Arc(2, 0, 180, 30), 0.5f, 30, Ends::Flat), kPi * kPi / 2},
        {"loop", Loop(path::Of(outline::Circle(2, 40)), 0.5f, 30), kPi * kPi},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // The factors -2 * 0.5 * 1 multiply to -1: the size stays, but the solid is mirrored, so
        // its winding must be reversed to keep the volume positive.
        for (const Shape& shape : {each.Solid, each.Solid.Scale(-2, 0.5f, 1), each.Solid.Faceted(),
                                   each.Solid.Stripes({kRose, kSky}, 5, {1, 2, 0})}) {
            EXPECT_NEAR(VolumeOf(shape), each.Volume, each.Volume * 0.02f);
        }
    }
}

/// Of the triangles as seen along z, with the sign of the side that they face.
float FacingAreaOf(const Shape& shape) {
    const MeshData& data = shape.Data();
    float area = 0;
    for (std::size_t i = 0; i < data.Indices.size(); i += 3) {
        const auto corner = [&](int k) { return data.Positions[data.Indices[i + k]]; };
        // Half the z part of the cross product is the projected area, positive if the corners run
        // counter-clockwise as seen from +z.
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
    }
    return area;
}

TEST(ShapeTest, BandsCoverTheFigureOutsideTheirCircleAndFaceLikeIt) {
    const Outline figure = outline::Scallop(2, 12, 0.3f, 6);
    const Shape band = Band(figure, 1);
    const Shape flat = Flat(figure);
    for (const Vector3& position : band.Data().Positions) EXPECT_GE(glm::length(position), 1 - 1e-4f);
    for (const Vector3& normal : band.Data().Normals) EXPECT_EQ(normal, flat.Data().Normals.front());
    EXPECT_NEAR(FacingAreaOf(band), FacingAreaOf(flat) - FacingAreaOf(Flat(outline::Circle(1, 72))), 0.01f);
}

TEST(ShapeTest, StripesAreCrispAndKeepCutsAtThePlane) {
    // Four stripes over a height of 4 are 1 high each. The cut at 2.5 leaves half of the third,
    // which is rose, and the whole fourth, which is sky.
    const Shape upperHalf = Box({1, 4, 1}).Stripes({kRose, kSky}, 4).Above(2.5f);
    EXPECT_FLOAT_EQ(upperHalf.Extent().Min.y, 2.5f);
    const MeshData& data = upperHalf.Data();
    for (std::size_t i = 0; i < data.Positions.size(); ++i) {
        // Vertices at the boundary, y = 3, can belong to either stripe, so their colour is not
        // checked.
        if (std::abs(data.Positions[i].y - 3) > 0.01f) {
            EXPECT_EQ(data.Colors[i], data.Positions[i].y < 3 ? kRose : kSky);
        }
    }
}

TEST(ShapeTest, ShadingDarkensCreasesAndLeavesOpenSurfacesAlone) {
    const Shape ball = Sphere(1, kHigh);
    // The moved ball reaches from x = -0.1 to 1.9, so it overlaps its mirror image a little and
    // the two meet in a crease at x = 0.
    const MeshData data = ball.Move(0.9f, 0, 0).MirrorX().ShadedAloft().Data();
    float darkestInCrease = 1;
    for (std::size_t i = 0; i < data.Positions.size(); ++i) {
        const float fromCrease = std::abs(data.Positions[i].x);
        if (fromCrease < 0.15f) darkestInCrease = std::min(darkestInCrease, data.Colors[i].g);
        if (fromCrease > 1) {
            EXPECT_GT(data.Colors[i].g, 0.98f);
        }
    }
    EXPECT_LT(darkestInCrease, 0.88f);
}

TEST(ShapeTest, RoundingFillsCurvesOutAndOpensNoSeam) {
    const Shape drum = Cylinder(1, 1, kLow);
    const Shape rounded(sculpt::Rounded(drum.Data()));
    EXPECT_LT(VolumeOf(drum), 0.91f * kPi);
    EXPECT_NEAR(VolumeOf(rounded), 0.97f * kPi, 0.03f * kPi);
    // The sum for a closed surface does not depend on where it stands. A gap would add a term that
    // changes with the position, so equal volumes before and after the move show that the seams
    // are shut.
    EXPECT_NEAR(VolumeOf(rounded.Move(9, -7, 5)), VolumeOf(rounded), 1e-3f);
}

}  // namespace
}  // namespace fw::kit
