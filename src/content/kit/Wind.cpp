/*
 * Writes wind weights into a shape's texture coordinates, for the breeze shader to read; the
 * positions stay as they are.
 */
#include "content/kit/Wind.h"

namespace fw::kit {
namespace {

// Weights run from 0 at the low end of the axis to -reach at the high end, measured over this
// shape's own extent. The old coordinates are lost.
Shape Blown(const Shape& shape, float reach, const Vector3& axis, float haste) {
    const Bounds box = shape.Extent();
    const float middle = glm::dot(box.Center(), axis);
    const float half = glm::dot(box.Size(), glm::abs(axis)) / 2;
    MeshData data = shape.Data();
    data.Uvs.clear();
    for (const Vector3& position : data.Positions) {
        data.Uvs.emplace_back(-reach * InverseLerp(middle - half, middle + half, glm::dot(position, axis)),
                              haste);
    }
    return Shape(std::move(data));
}

}  // namespace

Shape Fluttering(const Shape& shape, float reach, const Vector3& axis) {
    return Blown(shape, reach, axis, 1);
}

Shape Swaying(const Shape& shape, float reach) {
    return Blown(shape, reach, kUp, 0);
}

}  // namespace fw::kit
