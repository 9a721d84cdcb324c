#pragma once

#include "engine/physics/Collider.h"

namespace fw {

class Camera;

/// Whether a ray meets a collider on the node itself; one on a child does not count. Without `rayCastAll` it
/// must be the first thing met, and `hitInfo` is that first hit, whoever's it is. A UI camera's rays meet
/// only the interface, and other cameras' only the world. No camera gives false; the forms without one use
/// the main camera.
namespace ToolUtils {

bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, const Camera* camera,
                               RayHit& hitInfo, bool rayCastAll);
bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, const Camera* camera,
                               bool rayCastAll = false);
bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, RayHit& hitInfo,
                               bool rayCastAll);
bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, bool rayCastAll);

/// The ray goes from the camera's position through the point, and on beyond it.
bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, const Camera* camera,
                              RayHit& hitInfo, bool rayCastAll);
bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, const Camera* camera,
                              bool rayCastAll = false);
bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, RayHit& hitInfo,
                              bool rayCastAll);
bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, bool rayCastAll);

}  // namespace ToolUtils
}  // namespace fw
