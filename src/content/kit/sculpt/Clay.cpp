/*
 * Turns a solid, given as a signed distance that is negative inside, into a triangle mesh. Cast
 * leads the work: Lattice samples the distances, NetOver spans a fine net over the sign changes,
 * the simplifier thins it, Reindexed drops unused vertices, and the rest are pulled onto the
 * surface and given normals. EggDistance, LimbDistance and Melt are building blocks for such
 * solids, while NormalOf and DepthAlong query one at a point or along a line. Excerpt cuts a part
 * out of a mesh that is already made.
 */
#include "content/kit/sculpt/Clay.h"

#include "engine/render/Simplify.h"

namespace fw::kit::sculpt {
namespace {

/// A solid's distances at the corners of a grid of cells.
class Lattice {
public:
    // The cast rounds down, so two more corners make the cells reach past the box: 10.5 cells give
    // 12 corners, which is 11 cells.
    Lattice(const Solid& solid, const Bounds& box, float cell)
        : mOrigin(box.Min), mCell(cell), mSize(glm::ivec3(box.Size() / cell) + 2) {
        mDistances.reserve(Count());
        for (int z = 0; z < mSize.z; ++z) {
            // Rows are appended, so this order has to match IndexOf: x runs fastest, then y, then
            // z.
            for (int y = 0; y < mSize.y; ++y) SampleRow(solid, y, z);
        }
    }

    const glm::ivec3& Size() const { return mSize; }
    int Count() const { return mSize.x * mSize.y * mSize.z; }
    int IndexOf(int x, int y, int z) const { return x + mSize.x * (y + mSize.y * z); }
    bool IsInside(int index) const { return mDistances[index] < 0; }

    /// The middle of the points where the surface crosses the cell's edges, if it does.
    std::optional<Vector3> SurfaceIn(int x, int y, int z) const {
        // A cell's far corner is 1.73 cells away, so a first corner beyond kNear rules out a
        // surface here. This spares most cells the work below.
        if (std::abs(mDistances[IndexOf(x, y, z)]) > kNear * mCell) return std::nullopt;
        const auto at = [&](int corner) {
            // The bits of `corner` are its offsets in x, y and z: 5 is one step in x and one in z.
            return mDistances[IndexOf(x + (corner & 1), y + (corner >> 1 & 1), z + (corner >> 2))];
        };
        Vector3 sum;
        int crossings = 0;
        for (int corner = 0; corner < 8; ++corner) {
            for (int axis = 0; axis < 3; ++axis) {
                // Where the axis bit is already set, both ends are the same corner and the pair is
                // skipped, so each of the 12 edges counts once.
                const float from = at(corner), to = at(corner | 1 << axis);
                if ((from < 0) == (to < 0)) continue;
                Vector3 crossing(corner & 1, corner >> 1 & 1, corner >> 2);
                // Linear interpolation: from -1 to 3, the surface lies at -1 / -4 = 0.25 of the
                // edge. The signs differ, so the divisor is not zero.
                crossing[axis] = from / (from - to);
                sum += crossing;
                ++crossings;
            }
        }
        if (crossings == 0) return std::nullopt;
        return mOrigin + (Vector3(x, y, z) + sum / static_cast<float>(crossings)) * mCell;
    }

private:
    /// In cells: nearer to the surface than this, distances must be exact.
    static constexpr float kNear = 2.2f;

    /// Far from the surface only the sign matters, so one sample stands for a stretch of the row.
    void SampleRow(const Solid& solid, int y, int z) {
        for (int x = 0; x < mSize.x;) {
            const float distance = solid(mOrigin + Vector3(x, y, z) * mCell);
            // At 5 cells from the surface the sample stands for 4 corners, the last still at least
            // 2 cells away. The ends of a crossed edge lie within one cell of the surface, so they
            // get samples of their own. This relies on the solid not overstating its distances.
            const int run = std::clamp(static_cast<int>(std::abs(distance) / mCell - 1), 1, mSize.x - x);
            mDistances.insert(mDistances.end(), run, distance);
            x += run;
        }
    }

    Vector3 mOrigin;
    float mCell;
    glm::ivec3 mSize;
    std::vector<float> mDistances;
};

/// One vertex in each cell that the surface passes through, and one quad across each edge that it cuts.
MeshData NetOver(const Lattice& lattice) {
    MeshData net;
    std::vector<std::uint32_t> vertexIn(lattice.Count());
    const int strides[] = {lattice.IndexOf(1, 0, 0), lattice.IndexOf(0, 1, 0), lattice.IndexOf(0, 0, 1)};
    // Quads look one cell back and SurfaceIn one corner ahead, so the outer layers get no
    // vertices. The box must leave empty room around the solid.
    for (int z = 1; z < lattice.Size().z - 1; ++z) {
        for (int y = 1; y < lattice.Size().y - 1; ++y) {
            for (int x = 1; x < lattice.Size().x - 1; ++x) {
                const std::optional<Vector3> point = lattice.SurfaceIn(x, y, z);
                if (!point) continue;
                const int cell = lattice.IndexOf(x, y, z);
                vertexIn[cell] = static_cast<std::uint32_t>(net.Positions.size());
                net.Positions.push_back(*point);
                for (int axis = 0; axis < 3; ++axis) {
                    if (lattice.IsInside(cell) == lattice.IsInside(cell + strides[axis])) continue;
                    // Four cells share the crossed edge: this one and its neighbours back along u,
                    // v and both. They come earlier in the scan, so their vertices already exist.
                    int u = strides[(axis + 1) % 3], v = strides[(axis + 2) % 3];
                    // Swapping turns the winding round, so that the triangles face the same side
                    // of the surface whichever end of the edge is inside.
                    if (!lattice.IsInside(cell)) std::swap(u, v);
                    for (int back : {0, u, u + v, 0, u + v, v}) net.Indices.push_back(vertexIn[cell - back]);
                }
            }
        }
    }
    return net;
}

template <class T>
void CopyEntry(const std::vector<T>& from, std::uint32_t index, std::vector<T>& to) {
    // An attribute that the mesh lacks stays empty in the part; one that it has must be as long as
    // Positions.
    if (!from.empty()) to.push_back(from[index]);
}

MeshData Reindexed(const MeshData& mesh, const std::vector<std::uint32_t>& indices) {
    MeshData part;
    // New numbers follow first use: indices 7, 2, 7 become 0, 1, 0, with two vertices copied.
    std::vector<int> placeOf(mesh.Positions.size(), -1);
    for (std::uint32_t index : indices) {
        if (placeOf[index] < 0) {
            placeOf[index] = static_cast<int>(part.Positions.size());
            CopyEntry(mesh.Positions, index, part.Positions);
            CopyEntry(mesh.Normals, index, part.Normals);
            CopyEntry(mesh.Colors, index, part.Colors);
            CopyEntry(mesh.Uvs, index, part.Uvs);
            CopyEntry(mesh.Skin, index, part.Skin);
        }
        part.Indices.push_back(placeOf[index]);
    }
    return part;
}

}  // namespace

float EggDistance(const Vector3& point, const Vector3& center, const Vector3& radii) {
    const Vector3 scaled = (point - center) / radii;
    const float reach = glm::length(scaled);
    // At the centre the formula below would divide zero by zero; the nearest surface there is the
    // smallest radius away.
    if (reach < 1e-4f) return -std::min({radii.x, radii.y, radii.z});
    // An estimate that is exact along the axes: for radii (2, 1, 1) and a point 4 out along x, 2 *
    // (2 - 1) / 1 = 2.
    return reach * (reach - 1) / glm::length(scaled / radii);
}

float LimbDistance(const Vector3& point, const Vector3& from, float fromRadius, const Vector3& to,
                   float toRadius) {
    const Vector3 axis = to - from, offset = point - from;
    // Clamping gives the limb round ends. The two ends must differ, since their squared distance
    // is the divisor.
    const float along = Clamp01(glm::dot(offset, axis) / glm::dot(axis, axis));
    return glm::length(offset - axis * along) - Mix(fromRadius, toRadius, along);
}

float Melt(float a, float b, float softness) {
    // Distances that differ by `softness` or more give the plain minimum. Equal ones are lowered
    // by a quarter of it, so 0 and 0 with 0.4 give -0.1, which fills the crease. `softness` must
    // be above 0.
    const float overlap = std::max(softness - std::abs(a - b), 0.0f) / softness;
    return std::min(a, b) - overlap * overlap * softness / 4;
}

Vector3 NormalOf(const Solid& solid, const Vector3& point) {
    // Wide enough to smooth over creases that the triangles are too coarse to show.
    constexpr float kStep = 0.016f;
    // Only the direction matters, so the differences are not divided by the step.
    Vector3 slope;
    for (const Vector3& axis : {kRight, kUp, kForward})
        slope += axis * (solid(point + axis * kStep) - solid(point - axis * kStep));
    return Normalized(slope);
}

float DepthAlong(const Solid& solid, const Vector3& origin, const Vector3& direction, float limit) {
    // Meant for an origin inside: the distance is negative there, so each step moves on by the
    // room that is left, and a step too far is taken back. From outside, the depth stays 0. After
    // ten steps the result may still be slightly off the surface.
    constexpr int kSteps = 10;
    float depth = 0;
    for (int step = 0; step < kSteps; ++step)
        depth = Clamp(depth - solid(origin + direction * depth), 0, limit);
    return depth;
}

MeshData Cast(const Solid& solid, const Casting& casting) {
    const MeshData net = NetOver(Lattice(solid, casting.Box, casting.Cell));
    // Emphasis moves only this copy, which the simplifier judges. Its indices then pick vertices
    // from the unmoved net, so the shape itself is not distorted.
    MeshData judged = net;
    if (casting.Emphasis) {
        for (Vector3& position : judged.Positions) position = casting.Emphasis(position);
    }
    MeshData mesh = Reindexed(net, SimplifiedIndices(judged, casting.Triangles));
    for (Vector3& position : mesh.Positions) {
        mesh.Normals.push_back(NormalOf(solid, position));
        // Thinning keeps net points that lie near the surface, not on it. Each moves along its
        // normal by its signed distance: one 0.01 outside goes in by 0.01.
        position -= mesh.Normals.back() * solid(position);
    }
    return mesh;
}

MeshData Excerpt(const MeshData& mesh, const std::function<bool(const Triangle&)>& isKept) {
    std::vector<std::uint32_t> indices;
    for (auto corner = mesh.Indices.begin(); corner != mesh.Indices.end(); corner += 3) {
        if (isKept({mesh.Positions[corner[0]], mesh.Positions[corner[1]], mesh.Positions[corner[2]]}))
            indices.insert(indices.end(), corner, corner + 3);
    }
    // Normals are copied as they are, so the part is shaded at its cut edges just as the whole
    // mesh was.
    return Reindexed(mesh, indices);
}

}  // namespace fw::kit::sculpt
