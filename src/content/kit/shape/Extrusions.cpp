/*
 * Turns flat outlines into solids and sheets. Each function first makes its outline anticlockwise,
 * as clipping in AddFace and the matching of points in AddEdge both rely on it. AddFace fills a
 * figure with triangles, while AddEdge joins inset copies of it, the courses, into a wall; most
 * shapes combine or reuse these two. Winding is left to MeshBuilder, which follows the normals, so
 * one routine serves front and back.
 */
#include <numeric>

#include "content/kit/shape/MeshBuilder.h"
#include "content/kit/shape/Rim.h"
#include "content/kit/shape/Solids.h"

namespace fw::kit {
namespace {

/// Positive when a, b, c turn anticlockwise.
float TurnOf(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Fills an anticlockwise figure by clipping off one empty corner after another, the narrowest first.
void AddFace(MeshBuilder& mesh, const Outline& figure, float z, float normalZ) {
    // All points become vertices up front, so a position in the figure plus `first` is its vertex.
    const int first = mesh.Count();
    for (const Vector2& point : figure) mesh.Vertex({point, z}, {0, 0, normalZ});
    std::vector<int> left(figure.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        const std::size_t count = left.size();
        const auto cornerAt = [&](std::size_t i) {
            return std::array{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
        };
        std::size_t best = 0;
        float narrowest = kInfinity;
        for (std::size_t i = 0; i < count; ++i) {
            const std::array corner = cornerAt(i);
            const Vector2 &a = figure[corner[0]], &b = figure[corner[1]], &c = figure[corner[2]];
            const float width = glm::distance(a, c);
            // Only a corner that turns left can be clipped. Cutting along the shortest line first
            // avoids long thin triangles.
            if (width >= narrowest || TurnOf(a, b, c) <= 0) continue;
            const bool holdsAnother = std::ranges::any_of(left, [&](int other) {
                const Vector2& p = figure[other];
                // Points that lie exactly on a corner do not block it, so figures that touch
                // themselves at a point can still be clipped.
                return p != a && p != b && p != c && TurnOf(a, b, p) >= 0 && TurnOf(b, c, p) >= 0 &&
                       TurnOf(c, a, p) >= 0;
            });
            if (holdsAnother) continue;
            best = i;
            narrowest = width;
        }
        const std::array corner = cornerAt(best);
        // If no corner qualifies, as when the remaining points lie on one line, `best` is still 0
        // and that point goes without a triangle. Every pass thus removes one point and the loop
        // ends.
        if (narrowest < kInfinity) mesh.Triangle(first + corner[0], first + corner[1], first + corner[2]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

/// A copy of a figure that an edge passes through. Its normals are (outwards, z).
struct Course {
    float Inset = 0;
    float Z = 0;
    Vector2 Normal{1, 0};
};

void AddEdge(MeshBuilder& mesh, const Outline& figure, const std::vector<Course>& courses) {
    const std::vector<RimPoint> rim = RimOf(figure, true);
    const int first = mesh.Count();
    for (const Course& course : courses) {
        // Inset keeps the order and number of points only for an anticlockwise figure; otherwise
        // the rim's indices would pick the wrong ones.
        const Outline points = outline::Inset(figure, course.Inset);
        for (const RimPoint& point : rim) {
            mesh.Vertex({points[point.Index], course.Z}, {point.Normal * course.Normal.x, course.Normal.y});
        }
    }
    mesh.Grid(first, static_cast<int>(rim.size()), static_cast<int>(courses.size()), true);
}

/// A face at z = -depth and the edge that leads from it back to z = 0.
MeshBuilder Relief(const Outline& figure, float depth, float bevel) {
    MeshBuilder mesh;
    AddFace(mesh, outline::Inset(figure, bevel), -depth, -1);
    // With depth 0.1 and bevel 0.02 the edge widens from the face at -0.1 to the full figure at
    // -0.08, then runs straight to 0. A bevel deeper than the relief stops at 0, and the empty
    // last strip is dropped by Triangle.
    AddEdge(mesh, figure, {{bevel, -depth, {0, -1}}, {0, std::min(bevel - depth, 0.0f)}, {0, 0}});
    return mesh;
}

}  // namespace

Shape Flat(const Outline& figure) {
    MeshBuilder mesh;
    AddFace(mesh, outline::Anticlockwise(figure), 0, -1);
    return mesh.Finish();
}

Shape Band(const Outline& figure, float innerRadius) {
    const Outline around = outline::Anticlockwise(figure);
    MeshBuilder band;
    for (const Vector2& point : around) band.Vertex({point, 0}, -kForward);
    // The inner ring takes the direction of each outer point from the origin, so the hole is round
    // whatever the figure, and no point may lie on the origin.
    for (const Vector2& point : around) band.Vertex({Normalized(point) * innerRadius, 0}, -kForward);
    band.Grid(0, static_cast<int>(around.size()), 2, true);
    return band.Finish();
}

Shape Slab(const Outline& plan, float height, float bevel) {
    return Relief(outline::Anticlockwise(plan), height, bevel).Finish().TurnX(90);
}

Shape Extrude(const Outline& figure, float depth, float bevel) {
    const Outline around = outline::Anticlockwise(figure);
    const float half = depth / 2;
    // Past half the depth the two bevels would cross. With depth 0.1 and bevel 0.08 both become
    // 0.05 and meet at z = 0.
    bevel = std::min(bevel, half);
    MeshBuilder mesh;
    const Outline face = outline::Inset(around, bevel);
    AddFace(mesh, face, -half, -1);
    AddFace(mesh, face, half, 1);
    AddEdge(mesh, around,
            {{bevel, -half, {0, -1}}, {0, bevel - half}, {0, half - bevel}, {bevel, half, {0, 1}}});
    return mesh.Finish();
}

Shape Puffy(const Outline& figure, float depth, int rings) {
    const Outline around = outline::Anticlockwise(figure);
    const int count = static_cast<int>(around.size());
    const Vector2 middle = Flat(around).Extent().Center();
    const Outline outside = outline::Inset(around, -1);
    MeshBuilder mesh;
    for (int ring = -rings; ring <= rings; ++ring) {
        const float angle = kPi / 2 * ring / rings;
        // Exactly 0 at both ends, where the cosine would leave a tiny ring instead of a point.
        const float spread = std::abs(ring) == rings ? 0 : std::cos(angle);
        for (int i = 0; i < count; ++i) {
            const Vector2 outwards = Normalized(outside[i] - around[i]);
            // Each section is treated as an ellipse with half axes `reach` and depth / 2. Its
            // normal leans by cosine times depth / 2 outwards and sine times reach along z, so a
            // wide, thin shape faces mostly along z.
            const float reach = std::abs(glm::dot(outwards, around[i] - middle));
            mesh.Vertex({Mix(middle, around[i], spread), std::sin(angle) * depth / 2},
                        {outwards * (spread * depth / 2), std::sin(angle) * reach});
        }
    }
    mesh.Grid(0, count, 2 * rings + 1, true);
    return mesh.Finish();
}

Shape Frame(const Outline& figure, float width, float depth) {
    MeshBuilder mesh;
    // Negative insets lie outside the figure: the frame starts on the outline, peaks at -depth
    // half way across and returns to z = 0 at `width`. It has no back.
    AddEdge(mesh, outline::Anticlockwise(figure),
            {{0, 0, {-1, -0.6f}}, {-width / 2, -depth, {0, -1}}, {-width, 0, {1, -0.6f}}});
    return mesh.Finish();
}

}  // namespace fw::kit
