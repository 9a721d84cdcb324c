/*
 * Joins, places, repeats and deforms meshes, mostly by editing a copy of the data and returning
 * it. Turns and scales run through Transform and deformations through Warp; both carry normals
 * with NormalMap and keep the old normal where the map leaves none. Repeats sum changed copies
 * with operator+=, which works in place. Positions, normals and colours are parallel arrays, so
 * code that adds vertices must extend all three.
 */
#include "content/kit/shape/Shape.h"

namespace fw::kit {
namespace {

/// Carries a normal through a linear map. Unlike the inverse it exists for flattening maps too.
glm::mat3 NormalMap(const glm::mat3& map) {
    // The cofactor matrix is the inverse transpose times the determinant, so it keeps normals
    // square to the surface. Scale(1, 0, 1) sends normals to plus or minus y, or to zero if they
    // had no y part.
    const glm::mat3 cofactors(glm::cross(map[1], map[2]), glm::cross(map[2], map[0]),
                              glm::cross(map[0], map[1]));
    // The dot product is the determinant. A mirror makes it negative and would turn normals
    // inwards: Scale(-1, 1, 1) gives cofactors diag(1, -1, -1), negated to diag(-1, 1, 1).
    return glm::dot(map[0], cofactors[0]) < 0 ? -cofactors : cofactors;
}

Vector3 UnitOr(const Vector3& vector, const Vector3& fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

void ReverseWinding(MeshData& data) {
    for (std::size_t i = 0; i < data.Indices.size(); i += 3)
        std::swap(data.Indices[i + 1], data.Indices[i + 2]);
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Repeatable pseudo-random value from -1 to 1 for a lattice point. Unsigned arithmetic lets
// negative cells and large products wrap without undefined behaviour.
float LatticeValue(const glm::ivec3& cell, int seed) {
    const glm::uvec3 at(cell);
    std::uint32_t hash = at.x * 374761393u + at.y * 668265263u + at.z * 2246822519u +
                         static_cast<std::uint32_t>(seed) * 3266489917u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return static_cast<float>((hash ^ hash >> 16) & 0xFFFF) / 32767.5f - 1;
}

}  // namespace

Shape::Shape(MeshData data) : mData(std::move(data)) {
    if (mData.Normals.empty()) mData.RecalculateNormals();
    mData.Colors.resize(mData.Positions.size());
    mData.Skin.clear();
}

Ref<Mesh> Shape::ToMesh() const {
    return MakeRef<Mesh>(mData);
}

Shape& Shape::operator+=(const Shape& other) {
    // Adding a shape to itself would insert from vectors that are growing, so a copy is added
    // instead.
    if (&other == this) return *this += Shape(other);
    const auto first = static_cast<std::uint32_t>(mData.Positions.size());
    Append(mData.Positions, other.mData.Positions);
    Append(mData.Normals, other.mData.Normals);
    Append(mData.Colors, other.mData.Colors);
    // If just one side has texture coordinates, the other's vertices get default ones, so that Uvs
    // still matches Positions.
    if (!mData.Uvs.empty() || !other.mData.Uvs.empty()) {
        mData.Uvs.resize(first);
        Append(mData.Uvs, other.mData.Uvs);
        mData.Uvs.resize(mData.Positions.size());
    }
    for (const std::uint32_t index : other.mData.Indices) mData.Indices.push_back(first + index);
    return *this;
}

Shape Shape::Move(const Vector3& offset) const {
    Shape moved = *this;
    for (Vector3& position : moved.mData.Positions) position += offset;
    return moved;
}

Shape Shape::Turn(const Quaternion& rotation) const {
    return Transform(ComposeMatrix(kZero, rotation));
}

Shape Shape::Scale(const Vector3& factors) const {
    return Transform(ComposeMatrix(kZero, kNoRotation, factors));
}

Shape Shape::Transform(const Matrix4& matrix) const {
    Shape result = *this;
    const glm::mat3 linear(matrix);
    const glm::mat3 normalMap = NormalMap(linear);
    for (Vector3& position : result.mData.Positions) position = linear * position + Vector3(matrix[3]);
    for (Vector3& normal : result.mData.Normals) normal = UnitOr(normalMap * normal, normal);
    // Mirroring flips the side that a triangle's winding shows, so corners are swapped to agree
    // with the normals.
    if (glm::determinant(linear) < 0) ReverseWinding(result.mData);
    return result;
}

Shape Shape::Row(int count, const Vector3& step) const {
    // Offsets centre on zero: three copies sit at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and
    // 1.5.
    return Many(count, [&](int i) { return Move(step * (i - (count - 1) / 2.0f)); });
}

Shape Shape::Ring(int count, float radius) const {
    const Shape first = Move(0, 0, -radius);
    return Many(count, [&](int i) { return first.TurnY(360.0f * i / count); });
}

Shape Shape::Rosette(int count) const {
    return Many(count, [&](int i) { return TurnZ(360.0f * i / count); });
}

Shape Shape::At(const std::vector<Vector3>& places) const {
    Shape all;
    for (const Vector3& place : places) all += Move(place);
    return all;
}

Shape Shape::Warp(const std::function<Vector3(const Vector3&)>& move) const {
    Shape result = *this;
    const float step = std::max(glm::length(Extent().Size()), 0.01f) * 1e-3f;
    for (std::size_t i = 0; i < mData.Positions.size(); ++i) {
        const Vector3& from = mData.Positions[i];
        const Vector3 to = move(from);
        // Finite differences show how space stretches around the vertex, one column per axis.
        // `move` runs four times per vertex, also just off the shape, so it should depend on
        // position alone.
        const glm::mat3 slope(move(from + kRight * step) - to, move(from + kUp * step) - to,
                              move(from + kForward * step) - to);
        result.mData.Positions[i] = to;
        result.mData.Normals[i] = UnitOr(NormalMap(slope / step) * mData.Normals[i], mData.Normals[i]);
    }
    return result;
}

Shape Shape::Bend(float degrees) const {
    const float top = Extent().Max.y;
    if (degrees == 0 || top <= 0) return *this;
    // The y axis becomes an arc of this radius that keeps its length. With the top at 2 and 90
    // degrees it is 1.27, and the point (0, 2) lands at (1.27, 1.27).
    const float radius = top / Radians(degrees);
    return Warp([radius](const Vector3& p) {
        const float angle = p.y / radius;
        return Vector3(radius - (radius - p.x) * std::cos(angle), (radius - p.x) * std::sin(angle), p.z);
    });
}

Shape Shape::Taper(float topScale) const {
    const Bounds box = Extent();
    return Warp([&](const Vector3& p) {
        const float scale = Mix(1.0f, topScale, InverseLerp(box.Min.y, box.Max.y, p.y));
        return Vector3(p.x * scale, p.y, p.z * scale);
    });
}

Shape Shape::Twist(float degrees) const {
    const Bounds box = Extent();
    return Warp([&](const Vector3& p) {
        return AngleAxis(degrees * InverseLerp(box.Min.y, box.Max.y, p.y), kUp) * p;
    });
}

Shape Shape::Lumpy(float amount, float size, int seed) const {
    return Warp([=](const Vector3& p) {
        const Vector3 at = p / size;
        return p + Vector3(Noise(at, seed * 3), Noise(at, seed * 3 + 1), Noise(at, seed * 3 + 2)) * amount;
    });
}

Shape Shape::InsideOut() const {
    Shape result = *this;
    for (Vector3& normal : result.mData.Normals) normal = -normal;
    ReverseWinding(result.mData);
    return result;
}

Shape Shape::LitFrom(const Vector3& direction, float amount) const {
    Shape result = *this;
    const Vector3 towards = Normalized(direction);
    // A normal straight against `towards` cancels out at amount 0.5, and then `towards` is used.
    for (Vector3& normal : result.mData.Normals) normal = UnitOr(Mix(normal, towards, amount), towards);
    return result;
}

Shape Many(int count, const std::function<Shape(int)>& make) {
    Shape all;
    for (int i = 0; i < count; ++i) all += make(i);
    return all;
}

float Noise(const Vector3& point, int seed) {
    const glm::ivec3 cell(glm::floor(point));
    const Vector3 within = point - Vector3(cell);
    // Eases each fraction (0.25 becomes 0.156) with no slope at either end, so that neighbouring
    // cells join without a crease.
    const Vector3 t = within * within * (3.0f - 2.0f * within);
    const auto along = [&](int y, int z) {
        return Mix(LatticeValue(cell + glm::ivec3(0, y, z), seed),
                   LatticeValue(cell + glm::ivec3(1, y, z), seed), t.x);
    };
    return Mix(Mix(along(0, 0), along(1, 0), t.y), Mix(along(0, 1), along(1, 1), t.y), t.z);
}

}  // namespace fw::kit
