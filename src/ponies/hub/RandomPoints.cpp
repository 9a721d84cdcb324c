/*
 * Lays out a grid of tagged points and answers queries about them by index. ResetPoints fills the
 * list and then drops the points that the centre cannot reach. Indices refer to the list as it
 * stands, so they do not outlive another ResetPoints.
 */
#include "ponies/hub/RandomPoints.h"

#include <algorithm>

#include "core/utils/Chance.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Log.h"

namespace fw {

void RandomPoints::ResetPoints() {
    CenterPosX = std::max(0, std::min(CenterPosX, WidthTileNum));
    CenterPosY = std::max(0, std::min(CenterPosY, HeightTileNum));
    const Vector2 extent(Width, Height);
    // A width of 4 with 2 cells puts columns at -2, 0 and 2 around Offset. The lower bound of 1
    // avoids a division by zero when there are no cells.
    const Vector2 cell = extent / Vector2(std::max(WidthTileNum, 1), std::max(HeightTileNum, 1));
    for (int i = 0; i <= WidthTileNum; ++i) {
        for (int j = 0; j <= HeightTileNum; ++j) {
            const Vector2 place = Offset - extent * 0.5f + cell * Vector2(i, j);
            const float fromCenter = glm::length(cell * Vector2(i - CenterPosX, j - CenterPosY));
            PointTag tag = fromCenter <= CenterRadius ? CenterArea : OutSide;
            // Set last, so the centre keeps its own tag whatever the radius and is not drawn as
            // CenterArea.
            if (i == CenterPosX && j == CenterPosY) tag = CenterPoint;
            mPoints.push_back({tag, {place.x, 0, place.y}});
        }
    }

    const auto center = RandomQuery(CenterPoint);
    if (!center) return;
    // The centre's position is copied, because erasing shifts the points while the test still
    // needs it.
    std::erase_if(mPoints, [from = mPoints[*center].Pos](const Point& point) {
        return Navigation::Raycast(from, point.Pos).Blocked;
    });
}

std::optional<int> RandomPoints::RandomQuery(std::uint32_t mask) const {
    std::vector<int> tagged;
    for (int index = 0; index < std::ssize(mPoints); ++index) {
        if (mPoints[index].pointTag & mask) tagged.push_back(index);
    }
    if (tagged.empty()) {
        Log::Error("没有可用点！");
        return std::nullopt;
    }
    return tagged[ToolUtils::RandomInt(static_cast<int>(tagged.size()))];
}

int RandomPoints::QueryIndex(const Vector3& pos) const {
    const auto nearest = std::ranges::min_element(
        mPoints, {}, [&](const Point& point) { return glm::dot(point.Pos - pos, point.Pos - pos); });
    return static_cast<int>(nearest - mPoints.begin());
}

}  // namespace fw
