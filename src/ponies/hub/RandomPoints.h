#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace fw {

/// A grid of places to roam to, in world space whatever its node does. It keeps those that can be walked to
/// in a straight line from its centre point.
class RandomPoints : public Component {
public:
    /// Bits of a mask.
    enum PointTag : std::uint32_t { CenterPoint = 1, CenterArea = 2, OutSide = 4, All = 7 };

    struct Point {
        std::uint32_t pointTag = OutSide;
        Vector3 Pos;
    };

    /// The extent along x and along z.
    float Width = 1;
    float Height = 1;
    /// In cells; there is one point more each way.
    int WidthTileNum = 1;
    int HeightTileNum = 1;
    /// The column and row of the centre point.
    int CenterPosX = 0;
    int CenterPosY = 0;
    float CenterRadius = 0;
    /// The x and z of the grid's middle.
    Vector2 Offset;

    const std::vector<Point>& Points() const { return mPoints; }
    /// Adds the grid to the points that are there.
    void ResetPoints();
    /// The index of a random point with one of the tags; nothing, and an error in the log, without any.
    std::optional<int> RandomQuery(std::uint32_t mask) const;
    /// The index of the nearest point; 0 when there are none.
    int QueryIndex(const Vector3& pos) const;

private:
    void Awake() override { ResetPoints(); }

    std::vector<Point> mPoints;
};

}  // namespace fw
