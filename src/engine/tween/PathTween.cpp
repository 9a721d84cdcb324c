/*
 * Moves a node along a path at an even pace. The path is flattened once, at creation, into
 * straight pieces with the running distance at each corner. Apply then turns progress into a
 * distance, finds the piece that holds it and blends between its two ends.
 */
#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"

namespace fw::Tweens {
namespace {

constexpr int kPiecesPerCurve = 24;

// At t = 0 this is from and at t = 1 it is to. The outer points only shape the tangents.
Vector3 CatmullRom(const Vector3& before, const Vector3& from, const Vector3& to, const Vector3& after,
                   float t) {
    return from + 0.5f * t *
                      (to - before +
                       t * (2.0f * before - 5.0f * from + 4.0f * to - after +
                            t * (3.0f * (from - to) + after - before)));
}

/// The path as short straight pieces.
std::vector<Vector3> Flatten(const Path& path) {
    const int count = static_cast<int>(path.Points.size());
    const auto point = [&](int i) {
        // A closed path wraps round and an open one repeats its end points: with 4 points, index
        // -1 is 3 when closed and 0 when open.
        return path.Points[path.Closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const int spans = path.Closed ? count : count - 1;
    const int pieces = path.Curved ? kPiecesPerCurve : 1;
    std::vector<Vector3> line;
    for (int i = 0; i < spans; ++i) {
        for (int piece = 0; piece < pieces; ++piece) {
            // With a single piece t is 0, which gives the corner itself and hence straight lines.
            line.push_back(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2),
                                      static_cast<float>(piece) / static_cast<float>(pieces)));
        }
    }
    line.push_back(point(spans));
    // Apply needs a piece with two ends, even for an open path of one point.
    if (line.size() == 1) line.push_back(line[0]);
    return line;
}

class PathChannel : public Channel {
public:
    PathChannel(SceneNode* node, const Path& path)
        : mNode(node), mLocal(path.Local), mFaceAlong(path.FaceAlong), mLine(Flatten(path)) {
        for (std::size_t i = 1; i < mLine.size(); ++i)
            mDistances.push_back(mDistances.back() + glm::distance(mLine[i - 1], mLine[i]));
    }

    void Begin(bool relative) override {
        if (relative) mOffset = mLocal ? mNode->LocalPosition() : mNode->Position();
    }

    void Apply(float progress) override {
        const float distance = Clamp01(progress) * mDistances.back();
        // The search leaves out the first and last entries, so the index runs from 1 to the last.
        // With distances 0, 3, 7 and progress 0.5, the distance is 3.5, the index 2 and the blend
        // 0.125.
        const auto to =
            std::upper_bound(mDistances.begin() + 1, mDistances.end() - 1, distance) - mDistances.begin();
        const Vector3 position = mOffset + Mix(mLine[to - 1], mLine[to],
                                               InverseLerp(mDistances[to - 1], mDistances[to], distance));
        mLocal ? mNode->SetLocalPosition(position) : mNode->SetPosition(position);
        // A piece without length has no direction, so the rotation stays as it is.
        if (!mFaceAlong || mLine[to] == mLine[to - 1]) return;
        const Quaternion facing = LookRotation(mLine[to] - mLine[to - 1]);
        mLocal ? mNode->SetLocalRotation(facing) : mNode->SetRotation(facing);
    }

private:
    SceneNode* mNode;
    bool mLocal;
    bool mFaceAlong;
    std::vector<Vector3> mLine;
    std::vector<float> mDistances{0};
    Vector3 mOffset;
};

}  // namespace

Tween Follow(SceneNode* node, Path path, float seconds) {
    // Without points there is nothing to flatten, but the tween still takes its time and calls
    // back.
    if (path.Points.empty()) return Timer(node, seconds);
    return Start(node, seconds, std::make_unique<PathChannel>(node, path));
}

}  // namespace fw::Tweens
