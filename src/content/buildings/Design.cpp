/*
 * Adds moving parts to a design, with the three public methods all going through Moving, which
 * appends to both lists at once so that Pieces[i + 1] stays the shape of Motions[i].
 */
#include "content/buildings/Design.h"

namespace fw::content {

Design& Design::Spinning(const kit::Shape& part, const Vector3& pivot, const Vector3& axis, float speed,
                         int carrier) {
    return Moving(part, {PartMotion::Kind::Spin, pivot, axis, speed, carrier});
}

Design& Design::Rocking(const kit::Shape& part, const Vector3& pivot, const Vector3& axis, float degrees) {
    return Moving(part, {PartMotion::Kind::Rock, pivot, axis, degrees});
}

Design& Design::Bobbing(const kit::Shape& part, const Vector3& pivot, float height, int carrier) {
    return Moving(part, {PartMotion::Kind::Bob, pivot, kUp, height, carrier});
}

// The part arrives modelled around the origin and is stored at its pivot, in the building's space.
// The order of the calls gives the numbers that carriers refer to: the first part added is 1.
Design& Design::Moving(const kit::Shape& part, const PartMotion& motion) {
    Pieces.push_back(part.Move(motion.Pivot));
    Motions.push_back(motion);
    return *this;
}

}  // namespace fw::content
