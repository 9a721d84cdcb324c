/*
 * Turns tinted rectangles, trimmed by half-planes, into triangles of one shared mesh. Add cuts in
 * the widget's space, asks RunFor for a run that matches the current brush, then appends vertices
 * and indices to it. A run is one unbroken stretch of the index list, so triangles keep the order
 * of the Add calls.
 */
#include "engine/ui/drawing/Canvas.h"

namespace fw {
namespace {

// Walks the outline and adds a point wherever an edge crosses the line: distances -2 and 6 cross
// at -2 / (-2 - 6) = 0.25 of the way. `corners` must not be empty.
std::vector<Vector2> Within(const std::vector<Vector2>& corners, const HalfPlane& cut) {
    std::vector<Vector2> kept;
    Vector2 previous = corners.back();
    for (const Vector2& corner : corners) {
        const float before = glm::dot(cut.Normal, previous - cut.Point);
        const float here = glm::dot(cut.Normal, corner - cut.Point);
        if (before * here < 0) kept.push_back(Mix(previous, corner, before / (before - here)));
        if (here >= 0) kept.push_back(corner);
        previous = corner;
    }
    return kept;
}

}  // namespace

Canvas::Canvas(MeshData& mesh) : mMesh(mesh) {
    mesh.Positions.clear();
    mesh.Colors.clear();
    mesh.Uvs.clear();
    mesh.Indices.clear();
}

void Canvas::Add(const Rect& area, const TexturePart& picture, const Color& color,
                 std::span<const HalfPlane> cuts) {
    if (!(area.width > 0 && area.height > 0)) return;
    mCorners = {area.Min(), {area.x, area.Max().y}, area.Max(), {area.Max().x, area.y}};
    for (const HalfPlane& cut : cuts) {
        mCorners = Within(mCorners, cut);
        if (mCorners.size() < 3) return;
    }

    Run& run = RunFor(picture.Page);
    const Vector2 uvPerUnit(picture.Uv.width / area.width, picture.Uv.height / area.height);
    const auto first = static_cast<std::uint32_t>(mMesh.Positions.size());
    for (std::uint32_t i = 0; i < mCorners.size(); ++i) {
        mMesh.Positions.push_back(TransformPoint(Current.Placement, {mCorners[i], 0}));
        mMesh.Uvs.push_back(picture.Uv.Min() + (mCorners[i] - area.Min()) * uvPerUnit);
        mMesh.Colors.push_back(color * Current.Tint);
        // The convex shape becomes a fan around its first corner; a rectangle gives 0 1 2 and 0 2
        // 3.
        if (i < 2) continue;
        mMesh.Indices.insert(mMesh.Indices.end(), {first, first + i - 1, first + i});
        run.IndexCount += 3;
    }
}

Canvas::Run& Canvas::RunFor(const Ref<Texture>& picture) {
    if (!mRuns.empty()) {
        Run& last = mRuns.back();
        // Only the last run may grow, as joining an earlier one would change what covers what.
        if (last.Picture == picture && last.Custom == Current.Custom && last.Clip == Current.Clip &&
            last.SortOrder == Current.SortOrder) {
            return last;
        }
    }
    mRuns.push_back(
        {picture, Current.Custom, Current.Clip, Current.SortOrder, static_cast<int>(mMesh.Indices.size())});
    return mRuns.back();
}

}  // namespace fw
