/*
 * Refines a mesh by one step: each edge gets a midpoint, pushed out to where a smooth curve
 * between its ends would pass. Midpoints are first appended on the straight edges while their bows
 * are gathered by place, and only then moved, because vertices on both sides of a seam must move
 * by the same average.
 */
#include "content/kit/sculpt/Rounding.h"

#include <algorithm>
#include <map>

#include "content/kit/sculpt/Skinning.h"

namespace fw::kit::sculpt {
namespace {

/// An edge by where its ends lie, which is the same on both sides of a seam.
using Seam = std::pair<std::array<long, 3>, std::array<long, 3>>;

Seam SeamBetween(const Vector3& a, const Vector3& b) {
    constexpr float kStepsPerUnit = 10000;
    const auto snapped = [](const Vector3& point) {
        const Vector3 steps = point * kStepsPerUnit;
        return std::array{std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
    };
    // Sorting the ends gives an edge the same key in whichever direction a triangle runs along it.
    return std::minmax({snapped(a), snapped(b)});
}

/// Appends the vertex half way between two others. Gives the way from there to the middle of the cubic curve
/// that leaves each of them square to its normal.
Vector3 AddMidpoint(MeshData& mesh, std::uint32_t a, std::uint32_t b) {
    const Vector3 edge = mesh.Positions[b] - mesh.Positions[a];
    const Vector3 from = mesh.Normals[a], to = mesh.Normals[b];
    mesh.Positions.push_back((mesh.Positions[a] + mesh.Positions[b]) / 2.0f);
    // Nearly opposite normals add up to almost nothing, which has no usable direction.
    mesh.Normals.push_back(glm::dot(from, to) > -0.99f ? glm::normalize(from + to) : from);
    if (!mesh.Colors.empty()) mesh.Colors.push_back(Mix(mesh.Colors[a], mesh.Colors[b], 0.5f));
    if (!mesh.Uvs.empty()) mesh.Uvs.push_back((mesh.Uvs[a] + mesh.Uvs[b]) / 2.0f);
    if (!mesh.Skin.empty()) mesh.Skin.push_back(MixWeights(mesh.Skin[a], mesh.Skin[b], 0.5f));
    // For unit normals (-0.6, 0.8, 0) and (0.6, 0.8, 0) on the edge (1, 0, 0) this is (0, 0.96, 0)
    // / 8, a bow of 0.12. Normals square to the edge give none.
    return (to * glm::dot(edge, to) - from * glm::dot(edge, from)) / 8.0f;
}

}  // namespace

MeshData Rounded(const MeshData& mesh) {
    struct Bow {
        Vector3 Sum{0};
        std::vector<std::uint32_t> Vertices;
    };
    std::map<Seam, Bow> bows;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;

    MeshData fine = mesh;
    const auto between = [&](std::uint32_t a, std::uint32_t b) {
        // The count of positions is the index that AddMidpoint is about to fill. Triangles that
        // share both vertices find the same midpoint again.
        const auto [found, isNew] =
            midpoints.try_emplace(std::minmax({a, b}), static_cast<std::uint32_t>(fine.Positions.size()));
        if (isNew) {
            Bow& bow = bows[SeamBetween(mesh.Positions[a], mesh.Positions[b])];
            bow.Sum += AddMidpoint(fine, a, b);
            bow.Vertices.push_back(found->second);
        }
        return found->second;
    };

    fine.Indices.clear();
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const std::uint32_t a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
        const std::uint32_t ab = between(a, b), bc = between(b, c), ca = between(c, a);
        // Three corner triangles and the middle one, all wound like the old one.
        fine.Indices.insert(fine.Indices.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    for (const auto& [seam, bow] : bows) {
        for (std::uint32_t vertex : bow.Vertices)
            fine.Positions[vertex] += bow.Sum / static_cast<float>(bow.Vertices.size());
    }
    return fine;
}

}  // namespace fw::kit::sculpt
