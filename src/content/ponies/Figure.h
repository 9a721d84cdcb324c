#pragma once

#include "content/ponies/Skeleton.h"
#include "engine/render/Mesh.h"

/// The shape of the body, and the measures that whatever is worn is cut to.
namespace fw::content::pony {

inline const Vector3 kHeadCenter{0, 0.8f, 0.21f};
inline const Vector3 kHeadRadii{0.208f, 0.19f, 0.192f};

/// Where hats and wings are fastened.
inline const Vector3 kHatSeat{0, 1.01f, 0.2f};
inline const Vector3 kWingSeat{0, 0.53f, -0.06f};

/// Stations along the trunk, which runs from 0 under the tail and bends up into the neck at 3.
inline constexpr float kHaunch = 1;
inline constexpr float kWithers = 2;

float BodyDistance(const Vector3& point);
float MuzzleDistance(const Vector3& point);
/// The bare body without its ears: positions, normals and skin weights.
const MeshData& Figure();
/// How the body's skin moves at or near a point.
SkinWeights SkinAt(const Vector3& point);
/// The same for what belongs to the nearest leg alone.
SkinWeights LegSkinAt(const Vector3& point);

/// A point `lift` above the trunk. `around` is in degrees from the spine, positive to the right.
Vector3 OnTrunk(float station, float around, float lift);
/// A point `lift` above the skull. `over` is in degrees from the nose (0) over the crown (90) to the nape;
/// `aside` leans from that line to the right.
Vector3 OnSkull(float over, float aside, float lift);
float LegRadius(float height);
/// A point of the head on a flat map of the face: x to the right of the nose, y above the head's middle.
Vector2 OnFaceMap(const Vector3& point);

}  // namespace fw::content::pony
