/*
 * Sweeps rings of vertices along a path to make tubes, rods and closed loops. The public functions
 * turn the path into a list of cross-sections, and Join puts a ring around each and stitches
 * neighbouring rings together. Round and flat ends are simply further sections, put before the
 * first and after the last. Sections must stay in path order, since each ring takes its
 * orientation from the one before.
 */
#include "content/kit/shape/MeshBuilder.h"
#include "content/kit/shape/Solids.h"

namespace fw::kit {
namespace {

/// A cross-section of a tube.
struct Section {
    Vector3 Center;
    Vector3 Along;
    float Radius = 0;
    /// The share of the normal that points outwards, and that points along.
    Vector2 Normal{1, 0};
};

Vector3 DirectionOf(const Vector3& from, const Vector3& to) {
    // Equal points give zero, since a zero vector cannot be normalised. Tube relies on this at
    // both ends of its path, where one neighbour is the point itself.
    return from == to ? kZero : glm::normalize(to - from);
}

Shape Join(const std::vector<Section>& sections, int sides, bool closed) {
    MeshBuilder mesh;
    const Vector3& first = sections.front().Along;
    // The starting side must not be parallel to the path, or nothing is left of it once its part
    // along the path is taken away.
    Vector3 side = std::abs(first.z) < 0.9f ? kForward : kRight;
    for (const Section& section : sections) {
        // Carried over from the section before, so that the tube does not twist.
        side = Normalized(side - section.Along * glm::dot(side, section.Along));
        const Vector3 across = glm::cross(section.Along, side);
        for (int i = 0; i < sides; ++i) {
            const Vector3 outwards = side * std::cos(kTau * i / sides) + across * std::sin(kTau * i / sides);
            mesh.Vertex(section.Center + outwards * section.Radius,
                        outwards * section.Normal.x + section.Along * section.Normal.y);
        }
    }
    mesh.Grid(0, sides, static_cast<int>(sections.size()), true);
    // A loop joins its last ring, which starts at this index, to the first with two triangles a
    // side.
    const int last = mesh.Count() - sides;
    for (int i = 0; closed && i < sides; ++i) {
        const int next = (i + 1) % sides;
        mesh.Triangle(last + i, last + next, next);
        mesh.Triangle(last + i, next, i);
    }
    return mesh.Finish();
}

/// The sections that close `end`, in the order they lead away from it. `way` is -1 for the tube's start.
std::vector<Section> CapOf(const Section& end, float way, Ends ends) {
    if (ends == Ends::Open || end.Radius <= 0) return {};
    // The rim is repeated with normals along the axis, so that the edge stays sharp instead of
    // being shaded round.
    if (ends == Ends::Flat)
        return {{end.Center, end.Along, end.Radius, {0, way}}, {end.Center, end.Along, 0, {0, way}}};
    // An end of radius 2 gets a ring of radius 1.44 set 1.3 beyond it and a tip 2 beyond it,
    // roughly a half sphere.
    const Vector3 bulge = end.Along * (way * end.Radius);
    return {{end.Center + bulge * 0.65f, end.Along, end.Radius * 0.72f, {1, way}},
            {end.Center + bulge, end.Along, 0, {0, way}}};
}

}  // namespace

Shape Tube(const Path& path, float radius, int sides, Ends ends) {
    return Tube(path, std::vector<float>{radius}, sides, ends);
}

Shape Tube(const Path& path, const std::vector<float>& radii, int sides, Ends ends) {
    const int last = static_cast<int>(path.size()) - 1;
    if (last < 1 || radii.empty()) return {};
    const auto radiusAt = [&](int i) {
        // With 5 path points and radii {1, 2, 0}, point 1 falls at place 0.5 and gets 1.5. A
        // single radius puts every point at place 0.
        const float place = static_cast<float>(i) / last * (radii.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        return Mix(radii[below], radii[std::min(below + 1, radii.size() - 1)], place - below);
    };
    std::vector<Section> sections;
    for (int i = 0; i <= last; ++i) {
        const int before = std::max(i - 1, 0);
        const int after = std::min(i + 1, last);
        // Adding unit directions halves the bend at the point, however unequal the two stretches
        // are.
        const Vector3 along =
            Normalized(DirectionOf(path[before], path[i]) + DirectionOf(path[i], path[after]));
        // The normal leans forwards where the tube narrows: if the radius drops by 0.5 over a
        // length of 2, it is 2 parts outwards to 0.5 along.
        sections.push_back({path[i],
                            along,
                            radiusAt(i),
                            {glm::distance(path[before], path[after]), radiusAt(before) - radiusAt(after)}});
    }
    const std::vector<Section> head = CapOf(sections.front(), -1, ends);
    const std::vector<Section> tail = CapOf(sections.back(), 1, ends);
    // CapOf lists sections leading away from the end, so those of the start go in reversed.
    sections.insert(sections.begin(), head.rbegin(), head.rend());
    sections.insert(sections.end(), tail.begin(), tail.end());
    return Join(sections, sides, false);
}

Shape Loop(const Path& path, float radius, int sides) {
    const std::size_t count = path.size();
    if (count < 3) return {};
    std::vector<Section> sections;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` first keeps the unsigned index from wrapping below zero at point 0.
        const Vector3 along =
            DirectionOf(path[(i + count - 1) % count], path[i]) + DirectionOf(path[i], path[(i + 1) % count]);
        sections.push_back({path[i], Normalized(along), radius});
    }
    return Join(sections, sides, true);
}

Shape Rod(const Vector3& from, const Vector3& to, float radius, int sides) {
    return Tube({from, to}, radius, sides, Ends::Open);
}

}  // namespace fw::kit
