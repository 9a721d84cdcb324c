/*
 * Cuts, filters and recolours triangles by building new meshes from old ones. Slice splits the
 * triangles that cross a plane, and Keep then picks one side. Keep, Open and Without pass a test
 * to Filtered, which copies the wanted triangles. Faceted and PaintFaces split shared vertices
 * where triangles need their own normal or colour. AddBlend makes the new vertices and extends the
 * vertex arrays together.
 */
#include <map>

#include "content/kit/shape/Shape.h"

namespace fw::kit {
namespace {

using Corners = std::array<std::uint32_t, 3>;

Corners CornersAt(const MeshData& data, std::size_t first) {
    return {data.Indices[first], data.Indices[first + 1], data.Indices[first + 2]};
}

Vector3 CenterOf(const MeshData& data, const Corners& c) {
    return (data.Positions[c[0]] + data.Positions[c[1]] + data.Positions[c[2]]) / 3.0f;
}

// Unit normal by the triangle's winding, or the first corner's stored normal if the triangle has
// no area.
Vector3 FacingOf(const MeshData& data, const Corners& c) {
    const Vector3 facing =
        glm::cross(data.Positions[c[1]] - data.Positions[c[0]], data.Positions[c[2]] - data.Positions[c[0]]);
    const float length = glm::length(facing);
    return length > 0 ? facing / length : data.Normals[c[0]];
}

/// Appends to `to` the vertex that lies a share `t` of the way from `a` to `b` in `from`.
std::uint32_t AddBlend(MeshData& to, const MeshData& from, std::uint32_t a, std::uint32_t b, float t) {
    to.Positions.push_back(Mix(from.Positions[a], from.Positions[b], t));
    to.Normals.push_back(Normalized(Mix(from.Normals[a], from.Normals[b], t)));
    to.Colors.push_back(Mix(from.Colors[a], from.Colors[b], t));
    if (!from.Uvs.empty()) to.Uvs.push_back(Mix(from.Uvs[a], from.Uvs[b], t));
    return static_cast<std::uint32_t>(to.Positions.size() - 1);
}

std::uint32_t AddCopy(MeshData& to, const MeshData& from, std::uint32_t index) {
    return AddBlend(to, from, index, index, 0);
}

/// The wanted triangles, with only the vertices that they use.
Shape Filtered(const MeshData& data, const std::function<bool(const Corners&)>& wanted) {
    constexpr std::uint32_t kUnused = ~0u;
    MeshData kept;
    std::vector<std::uint32_t> places(data.Positions.size(), kUnused);
    for (std::size_t i = 0; i < data.Indices.size(); i += 3) {
        const Corners corners = CornersAt(data, i);
        if (!wanted(corners)) continue;
        for (const std::uint32_t corner : corners) {
            if (places[corner] == kUnused) places[corner] = AddCopy(kept, data, corner);
            kept.Indices.push_back(places[corner]);
        }
    }
    return Shape(std::move(kept));
}

}  // namespace

Shape Shape::Slice(const Plane& plane) const {
    // Corners this near count as on the plane and belong to both sides, which avoids sliver
    // triangles.
    constexpr float kOnPlane = 1e-4f;
    // The old vertices stay in place, so their indices remain valid while crossings are appended.
    MeshData cut = mData;
    cut.Indices.clear();
    const auto distanceOf = [&](std::uint32_t index) {
        const float distance = plane.SignedDistance(mData.Positions[index]);
        return std::abs(distance) < kOnPlane ? 0 : distance;
    };
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> crossings;
    const auto crossingOf = [&](std::uint32_t a, std::uint32_t b) {
        // The smaller index comes first, so two triangles that share an edge find the same
        // crossing, whichever way they run along it.
        const auto [entry, isNew] = crossings.try_emplace(std::minmax(a, b));
        // With distances 1 at `a` and -3 at `b` the share is 1 / (1 + 3), a quarter of the way.
        if (isNew)
            entry->second = AddBlend(cut, mData, a, b, distanceOf(a) / (distanceOf(a) - distanceOf(b)));
        return entry->second;
    };
    for (std::size_t i = 0; i < mData.Indices.size(); i += 3) {
        const Corners corners = CornersAt(mData, i);
        const bool liesInPlane = std::ranges::all_of(corners, [&](auto c) { return distanceOf(c) == 0; });
        // Walks the corners in order for each side, which keeps the winding. Distances 1, -1, -1
        // give three points on the positive side and four on the negative, so `piece` needs room
        // for four.
        for (const float side : {1.0f, -1.0f}) {
            std::array<std::uint32_t, 4> piece{};
            int count = 0;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t a = corners[k];
                const std::uint32_t b = corners[(k + 1) % 3];
                if (distanceOf(a) * side >= 0) piece[count++] = a;
                if (distanceOf(a) * distanceOf(b) < 0) piece[count++] = crossingOf(a, b);
            }
            // Fans the piece into triangles. Fewer than three points, as when a triangle just
            // touches the plane, add nothing.
            for (int k = 2; k < count; ++k)
                cut.Indices.insert(cut.Indices.end(), {piece[0], piece[k - 1], piece[k]});
            // Such a triangle counts as wholly on both sides and would be added twice.
            if (liesInPlane) break;
        }
    }
    return Shape(std::move(cut));
}

Shape Shape::Keep(const Vector3& point, const Vector3& direction) const {
    const Plane plane = Plane::Through(point, Normalized(direction));
    const Shape cut = Slice(plane);
    // After the cut a triangle no longer straddles the plane, so its centre settles the side.
    // Triangles in the plane itself are dropped.
    return Filtered(cut.mData,
                    [&](const Corners& c) { return plane.SignedDistance(CenterOf(cut.mData, c)) > 1e-5f; });
}

Shape Shape::Open(const Vector3& direction) const {
    // Cosine of about 18 degrees.
    constexpr float kSquarely = 0.95f;
    const Vector3 away = Normalized(direction);
    return Filtered(mData, [&](const Corners& c) { return glm::dot(FacingOf(mData, c), away) < kSquarely; });
}

Shape Shape::Without(const std::function<bool(const Vector3&)>& hidden) const {
    return Filtered(mData, [&](const Corners& corners) {
        return !std::ranges::all_of(corners, [&](auto c) { return hidden(mData.Positions[c]); });
    });
}

Shape Shape::Faceted() const {
    MeshData facets;
    for (std::size_t i = 0; i < mData.Indices.size(); i += 3) {
        const Corners corners = CornersAt(mData, i);
        for (const std::uint32_t corner : corners) {
            facets.Indices.push_back(AddCopy(facets, mData, corner));
            // Corners are not shared here, so the facet's normal can replace the copied one.
            facets.Normals.back() = FacingOf(mData, corners);
        }
    }
    return Shape(std::move(facets));
}

Shape Shape::PaintFaces(const Painter& painter) const {
    MeshData painted;
    // Neighbours of one colour go on sharing their vertices.
    std::vector<std::vector<std::uint32_t>> copies(mData.Positions.size());
    for (std::size_t i = 0; i < mData.Indices.size(); i += 3) {
        const Corners corners = CornersAt(mData, i);
        const Color color = painter(CenterOf(mData, corners));
        for (const std::uint32_t corner : corners) {
            // The new vertices made from this old one, one for each colour met so far: a corner
            // shared by red and white triangles becomes two.
            auto& known = copies[corner];
            auto copy = std::ranges::find_if(known, [&](auto c) { return painted.Colors[c] == color; });
            if (copy == known.end()) {
                copy = known.insert(copy, AddCopy(painted, mData, corner));
                painted.Colors.back() = color;
            }
            painted.Indices.push_back(*copy);
        }
    }
    return Shape(std::move(painted));
}

}  // namespace fw::kit
