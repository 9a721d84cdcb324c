/*
 * Gives the points of an outline normals to shade by, merging two sides that meet gently and
 * splitting a sharper corner into two points.
 */
#include "content/kit/shape/Rim.h"

#include "engine/math/Math.h"

namespace fw::kit {

std::vector<RimPoint> RimOf(const Outline& points, bool closed) {
    // Cosine of about 50 degrees.
    constexpr float kCosineOfSharpTurn = 0.64f;
    const int count = static_cast<int>(points.size());
    std::vector<RimPoint> rim;
    for (int i = 0; i < count; ++i) {
        const auto add = [&](const Vector2& along) {
            const float length = glm::length(along);
            // Drops sides of no length: repeated points, and the missing side at an open outline's
            // ends.
            if (length > 0) rim.push_back({points[i], Vector2(along.y, -along.x) / length, i});
        };
        const Vector2 in = closed || i > 0 ? points[i] - points[(i + count - 1) % count] : Vector2(0);
        const Vector2 out = closed || i + 1 < count ? points[(i + 1) % count] - points[i] : Vector2(0);
        if (glm::dot(in, out) > kCosineOfSharpTurn * glm::length(in) * glm::length(out)) {
            add(in + out);
        } else {
            add(in);
            add(out);
        }
    }
    return rim;
}

}  // namespace fw::kit
