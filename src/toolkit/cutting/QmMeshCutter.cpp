#include "toolkit/cutting/QmMeshCutter.h"

#include <map>

namespace fw::QmMeshCutter {
namespace {

using Index = std::uint32_t;

struct SectionMapping {
    Vector2 Offset;
    Vector2 Size;
    bool IsQuad = false;
    bool IsCenter = false;
};

/// Builds the piece on one side of the plane.
class Piece {
public:
    Piece(const MeshData& source, const Plane& plane, bool positiveSide)
        : mSource(source), mPlane(plane), mPositiveSide(positiveSide) {
        const Vector3 across = Normalized(glm::cross(kUp, plane.Normal));
        mU = across != kZero ? across : Normalized(glm::cross(plane.Normal, kForward));
        mV = Normalized(glm::cross(plane.Normal, mU));
    }

    MeshData CalcMesh(const SectionMapping& mapping) {
        for (Index i = 0; i < mSource.Positions.size(); ++i)
            mKept.push_back(IsInside(i) ? AddVertex(i, i, 0) : 0);
        for (std::size_t i = 0; i + 2 < mSource.Indices.size(); i += 3) ClipTriangle(&mSource.Indices[i]);
        if (mOutline.size() >= 3) AddCap(mapping);
        if (mSource.Normals.empty()) mMesh.RecalculateNormals();
        return std::move(mMesh);
    }

private:
    float Height(Index vertex) const { return mPlane.SignedDistance(mSource.Positions[vertex]); }
    bool IsInside(Index vertex) const { return (Height(vertex) > 0) == mPositiveSide; }
    Vector2 InSection(Index vertex) const {
        return {glm::dot(mU, mMesh.Positions[vertex]), glm::dot(mV, mMesh.Positions[vertex])};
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
        const auto [edge, isNew] = mCutEdges.try_emplace({inside, outside});
        if (isNew) {
            edge->second = AddVertex(inside, outside, InverseLerp(Height(inside), Height(outside), 0));
            mOutline.push_back(edge->second);
        }
        return edge->second;
    }

    /// Walks round the triangle, so what is left of it keeps the winding.
    void ClipTriangle(const Index* corners) {
        std::vector<Index> left;
        for (int i = 0; i < 3; ++i) {
            const Index from = corners[i];
            const Index to = corners[(i + 1) % 3];
            if (IsInside(from)) left.push_back(mKept[from]);
            if (IsInside(from) != IsInside(to))
                left.push_back(IsInside(from) ? CalcCutPoint(from, to) : CalcCutPoint(to, from));
        }
        for (std::size_t i = 2; i < left.size(); ++i)
            mMesh.Indices.insert(mMesh.Indices.end(), {left[0], left[i - 1], left[i]});
    }

    /// Clockwise in (U, V), so that a fan in this order faces against the plane's normal.
    void SortEdge() {
        Vector2 center;
        for (const Index vertex : mOutline) center += InSection(vertex) / static_cast<float>(mOutline.size());
        std::ranges::stable_sort(mOutline, {}, [&](Index vertex) {
            const Vector2 direction = Normalized(InSection(vertex) - center);
            return direction.y > 0 ? direction.x : -2 - direction.x;
        });
    }

    /// The part of the section that the texture rectangle covers.
    Rect TextureBox(const SectionMapping& mapping) const {
        Vector2 low(kInfinity);
        Vector2 high(-kInfinity);
        for (const Index vertex : mOutline) {
            low = glm::min(low, InSection(vertex));
            high = glm::max(high, InSection(vertex));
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

    void AddCap(const SectionMapping& mapping) {
        SortEdge();
        const Rect box = TextureBox(mapping);
        const auto start = static_cast<Index>(mMesh.Positions.size());
        for (const Index vertex : mOutline) {
            const Vector2 place = InSection(vertex);
            const Vector2 share(InverseLerp(box.x, box.Max().x, place.x),
                                InverseLerp(box.y, box.Max().y, place.y));
            mMesh.Positions.push_back(Vector3(mMesh.Positions[vertex]));
            mMesh.Colors.push_back(Color(mMesh.Colors[vertex]));
            mMesh.Normals.push_back(mPositiveSide ? -mPlane.Normal : mPlane.Normal);
            mMesh.Uvs.push_back(mapping.Offset + mapping.Size * share);
        }
        for (Index p = start + 1; p + 1 < mMesh.Positions.size(); ++p) {
            mMesh.Indices.insert(mMesh.Indices.end(),
                                 {start, mPositiveSide ? p : p + 1, mPositiveSide ? p + 1 : p});
        }
    }

    const MeshData& mSource;
    const Plane mPlane;
    const bool mPositiveSide;
    /// The axes of the section.
    Vector3 mU;
    Vector3 mV;

    MeshData mMesh;
    /// For each inside vertex of the source, its place in the piece.
    std::vector<Index> mKept;
    std::map<std::pair<Index, Index>, Index> mCutEdges;
    std::vector<Index> mOutline;
};

}  // namespace

void CutMesh(const MeshData& mesh, const Plane& localPlane, MeshData& mesh1, MeshData& mesh2,
             const Vector2& uvOffset, const Vector2& uvSize, bool isQuad, bool isCenter) {
    const SectionMapping mapping{uvOffset, uvSize, isQuad, isCenter};
    mesh1 = Piece(mesh, localPlane, false).CalcMesh(mapping);
    mesh2 = Piece(mesh, localPlane, true).CalcMesh(mapping);
}

}  // namespace fw::QmMeshCutter
