#include "toolkit/cutting/QmMeshCutter.h"

namespace fw {
namespace {

using Index = std::uint32_t;

struct SectionMapping {
    Vector2 Offset;
    Vector2 Size;
    bool IsQuad = false;
    bool IsCenter = false;
};

}  // namespace

/// Where a vertex of the source went.
struct QmMeshCutter::VertexMapping {
    /// 1 before the plane, 0 behind it or on it.
    int Side = 0;
    /// Its place in the piece, if it is on that side.
    std::uint32_t Index = 0;
};

/// An edge of the source that has been cut, and its cut point in the piece.
struct QmMeshCutter::CutEdge {
    bool IsEqual(Index index1, Index index2) const {
        return std::minmax(index1, index2) == std::minmax(VertexIndex1, VertexIndex2);
    }

    Index VertexIndex1 = 0;
    Index VertexIndex2 = 0;
    Index CutPointSideIndex = 0;
};

/// A cut point on the outline of the section.
struct QmMeshCutter::ConvexHullPoint {
    Vector2 SectionPos;
    Index SideVertexIndex = 0;
    /// Rises on the way round the outline.
    float Dot = 0;
};

/// Builds the piece on one side of the plane.
class QmMeshCutter::Piece {
public:
    Piece(const MeshData& source, const Plane& plane, int side)
        : mSource(source), mLocalPlane(plane), mSide(side) {
        const Vector3 across = Normalized(glm::cross(kUp, plane.Normal));
        mU = across != kZero ? across : Normalized(glm::cross(plane.Normal, kForward));
        mV = Normalized(glm::cross(plane.Normal, mU));
    }

    MeshData CalcMesh(const SectionMapping& mapping) {
        PreVertex();
        for (std::size_t i = 0; i + 2 < mSource.Indices.size(); i += 3) ClipTriangle(&mSource.Indices[i]);
        if (mOutline.size() >= 3) AddCap(mapping);
        if (mSource.Normals.empty()) mMesh.RecalculateNormals();
        return std::move(mMesh);
    }

private:
    float Height(Index vertex) const { return mLocalPlane.SignedDistance(mSource.Positions[vertex]); }
    bool IsInside(Index vertex) const { return mVertiesMappings[vertex].Side == mSide; }
    Vector2 InSection(Index vertex) const {
        return {glm::dot(mU, mMesh.Positions[vertex]), glm::dot(mV, mMesh.Positions[vertex])};
    }

    /// Sorts the source's vertices by side, and takes over those of this one.
    void PreVertex() {
        for (Index i = 0; i < mSource.Positions.size(); ++i) {
            const int side = Height(i) > 0 ? 1 : 0;
            mVertiesMappings.push_back({side, side == mSide ? AddVertex(i, i, 0) : 0});
        }
    }

    Index AddVertex(Index from, Index to, float share) {
        const auto blend = [&]<class T>(const std::vector<T>& values, T absent) {
            return values.empty() ? absent : Mix(values[from], values[to], share);
        };
        mMesh.Positions.push_back(blend(mSource.Positions, kZero));
        mMesh.Normals.push_back(Normalized(blend(mSource.Normals, kUp)));
        mMesh.Colors.push_back(blend(mSource.Colors, kWhite));
        mMesh.Uvs.push_back(blend(mSource.Uvs, Vector2()));
        return static_cast<Index>(mMesh.Positions.size() - 1);
    }

    /// A vertex that lies on the plane is its own cut point.
    Index CalcCutPoint(Index inside, Index outside) {
        for (const CutEdge& edge : mCutEdges) {
            if (edge.IsEqual(inside, outside)) return edge.CutPointSideIndex;
        }
        const Index point = AddVertex(inside, outside, InverseLerp(Height(inside), Height(outside), 0));
        mCutEdges.push_back({inside, outside, point});
        mOutline.push_back({InSection(point), point});
        return point;
    }

    /// Walks round the triangle, so what is left of it keeps the winding.
    void ClipTriangle(const Index* corners) {
        std::vector<Index> left;
        for (int i = 0; i < 3; ++i) {
            const Index from = corners[i];
            const Index to = corners[(i + 1) % 3];
            if (IsInside(from)) left.push_back(mVertiesMappings[from].Index);
            if (IsInside(from) != IsInside(to))
                left.push_back(IsInside(from) ? CalcCutPoint(from, to) : CalcCutPoint(to, from));
        }
        for (std::size_t i = 2; i < left.size(); ++i)
            mMesh.Indices.insert(mMesh.Indices.end(), {left[0], left[i - 1], left[i]});
    }

    /// Clockwise in (U, V), so that a fan in this order faces against the plane's normal.
    void SortEdge() {
        Vector2 center;
        for (const ConvexHullPoint& point : mOutline)
            center += point.SectionPos / static_cast<float>(mOutline.size());
        for (ConvexHullPoint& point : mOutline) {
            const Vector2 direction = Normalized(point.SectionPos - center);
            point.Dot = direction.y > 0 ? direction.x : -2 - direction.x;
        }
        std::ranges::stable_sort(mOutline, {}, &ConvexHullPoint::Dot);
    }

    /// The part of the section that the texture rectangle covers.
    Rect TextureBox(const SectionMapping& mapping) const {
        Vector2 low(kInfinity);
        Vector2 high(-kInfinity);
        for (const ConvexHullPoint& point : mOutline) {
            low = glm::min(low, point.SectionPos);
            high = glm::max(high, point.SectionPos);
        }
        if (mapping.IsQuad) {
            const Vector2 growth = (std::max(high.x - low.x, high.y - low.y) - (high - low)) / 2.0f;
            low -= growth;
            high += growth;
        }
        if (mapping.IsCenter) {
            high = glm::max(glm::abs(low), glm::abs(high));
            low = -high;
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    void CalcUvsFromSideVertex(const SectionMapping& mapping) {
        const Rect box = TextureBox(mapping);
        for (const ConvexHullPoint& point : mOutline) {
            const Vector2 share(InverseLerp(box.x, box.Max().x, point.SectionPos.x),
                                InverseLerp(box.y, box.Max().y, point.SectionPos.y));
            mMesh.Uvs.push_back(mapping.Offset + mapping.Size * share);
        }
    }

    void AddCap(const SectionMapping& mapping) {
        SortEdge();
        const bool isPositive = mSide == 1;
        const auto start = static_cast<Index>(mMesh.Positions.size());
        for (const ConvexHullPoint& point : mOutline) {
            mMesh.Positions.push_back(Vector3(mMesh.Positions[point.SideVertexIndex]));
            mMesh.Colors.push_back(Color(mMesh.Colors[point.SideVertexIndex]));
            mMesh.Normals.push_back(isPositive ? -mLocalPlane.Normal : mLocalPlane.Normal);
        }
        CalcUvsFromSideVertex(mapping);
        for (Index p = start + 1; p + 1 < mMesh.Positions.size(); ++p) {
            mMesh.Indices.insert(mMesh.Indices.end(),
                                 {start, isPositive ? p : p + 1, isPositive ? p + 1 : p});
        }
    }

    const MeshData& mSource;
    const Plane mLocalPlane;
    const int mSide;
    /// The axes of the section.
    Vector3 mU;
    Vector3 mV;

    MeshData mMesh;
    std::vector<VertexMapping> mVertiesMappings;
    std::vector<CutEdge> mCutEdges;
    std::vector<ConvexHullPoint> mOutline;
};

void QmMeshCutter::CutMesh(const MeshData& mesh, const Plane& localPlane, MeshData& mesh1, MeshData& mesh2,
                           const Vector2& uvOffset, const Vector2& uvSize, bool isQuad, bool isCenter) {
    const SectionMapping mapping{uvOffset, uvSize, isQuad, isCenter};
    mesh1 = Piece(mesh, localPlane, 0).CalcMesh(mapping);
    mesh2 = Piece(mesh, localPlane, 1).CalcMesh(mapping);
}

}  // namespace fw
