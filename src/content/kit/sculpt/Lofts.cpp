/*
 * Builds meshes by sampling a function of u and v over a grid. Strand, Turned and Cushion each
 * express their shape as such a function, Egg goes through Turned, and Loft turns the samples into
 * vertices, triangles and normals, with ShareNormals hiding seams and poles. Loft asks for its
 * points row by row with u rising from 0, and Strand depends on that order because it carries its
 * frame from ring to ring. Moved and Join then place and merge finished meshes.
 */
#include "content/kit/sculpt/Lofts.h"

namespace fw::kit::sculpt {
namespace {

bool Coincide(const Vector3& a, const Vector3& b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

/// Gives the vertices of a seam or a pole one normal.
void ShareNormals(MeshData& mesh, int columns, int rows) {
    const int stride = columns + 1;
    for (int row = 0; row <= rows; ++row) {
        const int first = row * stride, last = first + columns;
        if (!Coincide(mesh.Positions[first], mesh.Positions[last])) continue;
        // If the middle of the row lies on its ends too, the row is taken for a pole and all its
        // vertices share the sum. Otherwise a step of `columns` visits just the two ends.
        const int step = Coincide(mesh.Positions[first], mesh.Positions[first + columns / 2]) ? 1 : columns;
        Vector3 sum;
        for (int i = first; i <= last; i += step) sum += mesh.Normals[i];
        for (int i = first; i <= last; i += step) mesh.Normals[i] = sum;
    }
}

template <class T>
void Extend(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

Curve Through(std::vector<Vector3> points) {
    // Each end span is carried straight on to an extra point, so that it has neighbours on both
    // sides. This takes at least two points.
    points.insert(points.begin(), points[0] * 2.0f - points[1]);
    points.push_back(points.back() * 2.0f - points[points.size() - 2]);
    return [points = std::move(points)](float along) {
        const int spans = static_cast<int>(points.size()) - 3;
        // Three given points are stored as five and make two spans: 0.75 falls in span 1 with t =
        // 0.5. Just outside 0 to 1 the end span is kept and t overshoots, so the curve runs on;
        // Strand samples there.
        const int span = std::clamp(static_cast<int>(along * spans), 0, spans - 1);
        const float t = along * spans - span;
        const Vector3 &a = points[span], &b = points[span + 1], &c = points[span + 2], &d = points[span + 3];
        return b +
               0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    };
}

Profile Swelling(const std::vector<float>& values) {
    std::vector<Vector3> points(values.begin(), values.end());
    return [curve = Through(std::move(points))](float along) { return curve(along).x; };
}

MeshData Loft(int columns, int rows, const std::function<Vector3(float u, float v)>& point) {
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.Uvs.emplace_back(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            mesh.Positions.push_back(point(mesh.Uvs.back().x, mesh.Uvs.back().y));
        }
    }
    mesh.Normals.resize(mesh.Positions.size());
    const std::vector<Vector3>& at = mesh.Positions;
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Where a row shrinks to a pole, one triangle of each cell has two corners in one place.
        if (Coincide(at[a], at[b]) || Coincide(at[b], at[c]) || Coincide(at[c], at[a])) return;
        mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int a = row * (columns + 1) + column, b = a + 1, d = a + columns + 1, c = d + 1;
            addTriangle(a, b, c);
            addTriangle(a, c, d);
            // The diagonals still give a direction when one side of the cell has collapsed. At
            // unit length each cell counts the same, whatever its size.
            const Vector3 facing =
                Normalized(glm::cross(Normalized(at[c] - at[a]), Normalized(at[d] - at[b])));
            for (int corner : {a, b, c, d}) mesh.Normals[corner] += facing;
        }
    }
    ShareNormals(mesh, columns, rows);
    for (Vector3& normal : mesh.Normals) normal = Normalized(normal);
    return mesh;
}

MeshData Strand(const Curve& path, const Profile& radius, const StrandShape& shape) {
    constexpr float kStep = 0.01f;
    Vector3 center, facing = Normalized(Vector3(0.1f, 1, 0.2f)), across;
    float width = 0;
    return Loft(shape.Sides, shape.Rings, [&](float u, float v) {
        // Runs once per ring, before its other points, which reuse this frame.
        if (u == 0) {
            center = path(v);
            width = radius(v);
            const Vector3 heading = Normalized(path(v + kStep) - path(v - kStep));
            // Without shape.Facing, the two cross products strip the last ring's facing of its
            // part along the new heading, and so turn it no further than needed.
            across = Normalized(glm::cross(heading, shape.Facing ? shape.Facing(center) : facing));
            facing = glm::cross(across, heading);
        }
        return center -
               (facing * (std::cos(u * kTau) * shape.Flatness) + across * std::sin(u * kTau)) * width;
    });
}

MeshData Turned(const std::vector<Vector2>& outline, int sides) {
    const int rows = static_cast<int>(outline.size()) - 1;
    return Loft(sides, rows, [&](float u, float v) {
        // Loft passes the row as a fraction, so rounding is needed to get the exact index back.
        const Vector2& at = outline[std::lround(v * rows)];
        return Vector3(-at.x * std::sin(u * kTau), at.y, -at.x * std::cos(u * kTau));
    });
}

MeshData Egg(const Vector3& radii, int sides) {
    const int rows = sides / 2 + 1;
    std::vector<Vector2> outline;
    for (int row = 0; row <= rows; ++row)
        outline.emplace_back(std::sin(kPi * row / rows), -std::cos(kPi * row / rows));
    return Moved(Turned(outline, sides), kZero, kNoRotation, radii);
}

MeshData Cushion(const std::function<Vector2(float around)>& outline, int corners, float bulge, int rings) {
    MeshData mesh = Loft(corners, rings, [&](float u, float v) {
        // The rows shrink towards the origin as they rise, and the last is a pole at height
        // `bulge`. Taking u = 1 as 0 closes the seam exactly.
        return Vector3(outline(u < 1 ? u : 0) * std::cos(v * kPi / 2), bulge * std::sin(v * kPi / 2));
    });
    for (std::size_t i = 0; i < mesh.Uvs.size(); ++i) mesh.Uvs[i] = Vector2(mesh.Positions[i]);
    return mesh;
}

MeshData Moved(MeshData mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    for (Vector3& point : mesh.Positions) point = position + rotation * (point * scale);
    // Dividing by the scale keeps normals square to a stretched surface, so no part of the scale
    // may be zero.
    for (Vector3& normal : mesh.Normals) normal = rotation * Normalized(normal / scale);
    // An odd number of reflections turns triangles inside out; reversing the whole list flips each
    // of them back.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(mesh.Indices);
    return mesh;
}

MeshData Mirrored(MeshData mesh) {
    return Moved(std::move(mesh), kZero, kNoRotation, {-1, 1, 1});
}

void Join(MeshData& whole, const MeshData& part) {
    // Must come before the positions are appended, since their old count is the offset.
    for (std::uint32_t index : part.Indices)
        whole.Indices.push_back(index + static_cast<std::uint32_t>(whole.Positions.size()));
    Extend(whole.Positions, part.Positions);
    Extend(whole.Normals, part.Normals);
    Extend(whole.Colors, part.Colors);
    Extend(whole.Uvs, part.Uvs);
    Extend(whole.Skin, part.Skin);
}

}  // namespace fw::kit::sculpt
