/*
 * Builds solids, mostly by sweeping a profile around a plan. A profile holds distance from the y
 * axis and height; RoundRim or RimOf gives it normals, Sweep places the plan at each level, and
 * Spin uses a circle as the plan. Some solids scale or join others, while RoundedBox and Surface
 * lay out their own grids and Box is an extrusion.
 */
#include "content/kit/shape/Solids.h"

#include "content/kit/shape/MeshBuilder.h"
#include "content/kit/shape/Rim.h"

namespace fw::kit {
namespace {

using Rim = std::vector<RimPoint>;

/// Part of a circle with its true normals, which stay smooth however few the steps.
Rim RoundRim(const Vector2& center, float radius, float fromDegrees, float toDegrees, int steps) {
    Rim rim;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Mix(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        Vector2 normal(std::cos(angle), std::sin(angle));
        // Poles must close exactly.
        if (std::abs(normal.x) < 1e-5f) normal.x = 0;
        rim.push_back({center + normal * radius, normal});
    }
    return rim;
}

Shape Sweep(const Rim& plan, const Rim& profile) {
    MeshBuilder mesh;
    for (const RimPoint& level : profile) {
        for (const RimPoint& around : plan) {
            // The profile's x scales the plan and its y is the height, so each level adds one row
            // of plan.size() vertices.
            const Vector2 at = around.Position * level.Position.x;
            const Vector2 outwards = around.Normal * level.Normal.x;
            // A plan side that lies d from the axis moves out d for each unit of profile x, so the
            // upward part scales by d. On a side 0.5 out, a profile normal of (0.7, 0.7) becomes
            // 0.7 outwards and 0.35 up.
            const float upwards = level.Normal.y * std::abs(glm::dot(around.Normal, around.Position));
            mesh.Vertex({at.x, level.Position.y, at.y}, {outwards.x, upwards, outwards.y});
        }
    }
    mesh.Grid(0, static_cast<int>(plan.size()), static_cast<int>(profile.size()), true);
    return mesh.Finish();
}

Shape Spin(const Rim& profile, int sides) {
    Rim circle = RoundRim({0, 0}, 1, 0, 360, sides);
    // The point at 360 degrees repeats the first.
    circle.pop_back();
    return Sweep(circle, profile);
}

int QuarterSteps(int sides) {
    // A quarter of the sides, rounded, but at least 2: 12 sides give 3 steps, 5 give 2.
    return std::max((sides + 2) / 4, 2);
}

}  // namespace

Shape Box(const Vector3& size) {
    return Extrude(outline::Rectangle(size.x, size.y), size.z).Up(size.y / 2);
}

Shape RoundedBox(const Vector3& size, float radius, int steps) {
    // A larger radius would make `core` negative and push the corners past each other.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 core = size / 2.0f - radius;
    // A sphere pulled apart into its eight octants.
    MeshBuilder mesh;
    const int columns = 4 * (steps + 1);
    for (const float half : {-1.0f, 1.0f}) {
        for (const RimPoint& level : RoundRim({0, 0}, 1, half * 45 - 45, half * 45 + 45, steps)) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                // The signs follow the quarter's angles. Neighbouring corners repeat a normal at
                // different places, and the flat faces lie between them.
                const Vector3 corner(quarter % 3 == 0 ? 1 : -1, half, quarter < 2 ? 1 : -1);
                for (const RimPoint& around :
                     RoundRim({0, 0}, 1, quarter * 90.0f, quarter * 90.0f + 90, steps)) {
                    const Vector3 normal(around.Normal.x * level.Normal.x, level.Normal.y,
                                         around.Normal.y * level.Normal.x);
                    mesh.Vertex(corner * core + normal * radius, normal);
                }
            }
        }
    }
    mesh.Grid(0, columns, 2 * (steps + 1), true);
    // At the poles the level's normal has x = 0, so a quarter's points coincide and four corners
    // remain, columns / 4 apart. Two triangles close each end.
    for (const int cap : {0, mesh.Count() - columns}) {
        mesh.Triangle(cap, cap + columns / 4, cap + columns / 2);
        mesh.Triangle(cap, cap + columns / 2, cap + 3 * columns / 4);
    }
    return mesh.Finish().Up(size.y / 2);
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    return Cone(radius, height, sides, radius, bevel);
}

Shape Cone(float radius, float height, int sides, float topRadius, float bevel) {
    const Vector2 foot(radius, 0);
    const Vector2 top(topRadius, height);
    const Vector2 along = Normalized(top - foot);
    const Vector2 outwards(along.y, -along.x);
    bevel = std::min(bevel, height / 2);
    // Normals change across the bevel, from straight down or up to the side's own, so it is shaded
    // round. Radius 1, height 2 and bevel 0.1 give (0.9, 0), (1, 0.1), (1, 1.9), (0.9, 2) between
    // the axis points. A bevel of 0 leaves doubled points and a sharp edge.
    return Spin({{{0, 0}, {0, -1}},
                 {{std::max(radius - bevel, 0.0f), 0}, {0, -1}},
                 {foot + along * bevel, outwards},
                 {top - along * bevel, outwards},
                 {{std::max(topRadius - bevel, 0.0f), height}, {0, 1}},
                 {{0, height}, {0, 1}}},
                sides);
}

Shape Dome(float radius, float height, int sides) {
    return Spin(RoundRim({0, 0}, 1, 0, 90, QuarterSteps(sides)), sides).Scale(radius, height, radius);
}

Shape Capsule(float radius, float height, int sides) {
    Rim profile = RoundRim({0, radius}, radius, -90, 0, QuarterSteps(sides));
    // The gap between the two centres becomes the straight wall. If the height is under twice the
    // radius, they coincide and make a sphere.
    const Rim top = RoundRim({0, std::max(height - radius, radius)}, radius, 0, 90, QuarterSteps(sides));
    profile.insert(profile.end(), top.begin(), top.end());
    return Spin(profile, sides);
}

Shape Lathe(const Outline& profile, int sides) {
    return Spin(RimOf(profile, false), sides);
}

Shape Loft(const Outline& plan, const Outline& profile) {
    // The plan is brought to about unit size, so that the profile's corners are judged at their true angles.
    float size = 0;
    for (const Vector2& point : plan) size += glm::length(point) / plan.size();
    // Run this way, the right-hand normals of RimOf point outwards.
    Outline unitPlan = outline::Anticlockwise(plan);
    for (Vector2& point : unitPlan) point /= size;
    Outline trueProfile = profile;
    // Undoes the division: with a size of 2, a plan point 2 out and a profile x of 0.5 still end
    // at 1.
    for (Vector2& point : trueProfile) point.x *= size;
    return Sweep(RimOf(unitPlan, true), RimOf(trueProfile, false));
}

Shape Sphere(float radius, int sides) {
    return Spin(RoundRim({0, 0}, radius, -90, 90, (sides + 1) / 2), sides);
}

Shape Ellipsoid(const Vector3& radii, int sides) {
    return Sphere(1, sides).Scale(radii);
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return Spin(RoundRim({radius, 0}, tubeRadius, 0, 360, tubeSides), sides);
}

Shape Disc(float radius, int sides) {
    // Running from rim to axis puts the right-hand normal upwards.
    return Lathe({{radius, 0}, {0, 0}}, sides);
}

Shape Surface(int columns, int rows, const std::function<Vector3(float, float)>& point) {
    MeshData sheet;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            sheet.Positions.push_back(point(uv.x, uv.y));
            sheet.Uvs.push_back(uv);
            if (row == rows || column == columns) continue;
            const auto here = static_cast<std::uint32_t>(row * (columns + 1) + column);
            const std::uint32_t above = here + columns + 1;
            // With 2 columns the first cell has here = 0 and above = 3, and gives triangles 0, 3,
            // 4 and 0, 4, 1.
            sheet.Indices.insert(sheet.Indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return Shape(std::move(sheet));
}

Shape Puffs(const std::vector<Ball>& balls, int sides) {
    constexpr float kSoftness = 0.35f;
    // A ball with few sides lies this far inside its true sphere.
    const float surelyInside = std::pow(std::cos(kPi / sides), 2.0f);
    Shape mass;
    for (const Ball& ball : balls) {
        // At 8 sides the limit is 0.85 of the radius. A ball's own vertices lie at its full
        // radius, beyond that limit, so it does not hide itself.
        mass += Sphere(ball.Radius, sides).Move(ball.Center).Without([&](const Vector3& p) {
            return std::ranges::any_of(balls, [&](const Ball& other) {
                return glm::distance(p, other.Center) < other.Radius * surelyInside;
            });
        });
    }
    MeshData data = mass.Data();
    const Vector3 middle = mass.Extent().Center();
    for (std::size_t i = 0; i < data.Positions.size(); ++i) {
        // Bends normals away from the middle, so that the balls are lit more like one mass.
        data.Normals[i] = Normalized(Mix(data.Normals[i], Normalized(data.Positions[i] - middle), kSoftness));
    }
    return Shape(std::move(data));
}

}  // namespace fw::kit
