/*
 * Answers whether a screen or world point, seen through a camera, falls on a given node. Each
 * public form ends up in IsRayHitSceneNode: the screen forms take the camera's ray through the
 * point, the world forms build one from the camera's position. The shorter forms only fill in the
 * main camera or a hit record that is thrown away.
 */
#include "core/utils/HitTests.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"

namespace fw::ToolUtils {
namespace {

bool IsRayHitSceneNode(const Ray& ray, const SceneNode* node, const Camera& camera, RayHit& hitInfo,
                       bool rayCastAll) {
    // The kind of camera picks what the ray can meet, so an interface element does not block a
    // test made with a world camera.
    const RayFilter filter{.Scope = camera.IsInterfaceCamera ? RayScope::Interface : RayScope::World};
    // Without `rayCastAll` the first entry decides the answer, so the loop relies on the hits
    // being listed from the nearest on.
    for (const RayHit& hit : Physics::RaycastAll(ray, filter)) {
        // Other nodes are passed over before `hitInfo` is written, so in this mode it holds either
        // a hit on `node` or nothing.
        if (rayCastAll && hit.Node != node) continue;
        hitInfo = hit;
        return hit.Node == node;
    }
    return false;
}

}  // namespace

bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, const Camera* camera,
                               RayHit& hitInfo, bool rayCastAll) {
    // Cleared first, so that a miss or a null camera does not leave the caller with an earlier
    // hit.
    hitInfo = {};
    // The null test must come first, as the arguments after it use the camera.
    return camera && IsRayHitSceneNode(camera->RayThrough(screenPt), node, *camera, hitInfo, rayCastAll);
}

bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, const Camera* camera,
                               bool rayCastAll) {
    RayHit dropped;
    return IsScreenPointHitSceneNode(screenPt, node, camera, dropped, rayCastAll);
}

bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, RayHit& hitInfo,
                               bool rayCastAll) {
    return IsScreenPointHitSceneNode(screenPt, node, Camera::Main(), hitInfo, rayCastAll);
}

bool IsScreenPointHitSceneNode(const Vector2& screenPt, const SceneNode* node, bool rayCastAll) {
    return IsScreenPointHitSceneNode(screenPt, node, Camera::Main(), rayCastAll);
}

bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, const Camera* camera,
                              RayHit& hitInfo, bool rayCastAll) {
    hitInfo = {};
    if (!camera) return false;
    // The point only sets the direction, so a node in front of it can be hit as well as one
    // behind.
    const Vector3 eye = camera->Node()->Position();
    return IsRayHitSceneNode({eye, Normalized(worldPoint - eye)}, node, *camera, hitInfo, rayCastAll);
}

bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, const Camera* camera,
                              bool rayCastAll) {
    RayHit dropped;
    return IsWorldPointHitSceneNode(worldPoint, node, camera, dropped, rayCastAll);
}

bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, RayHit& hitInfo,
                              bool rayCastAll) {
    return IsWorldPointHitSceneNode(worldPoint, node, Camera::Main(), hitInfo, rayCastAll);
}

bool IsWorldPointHitSceneNode(const Vector3& worldPoint, const SceneNode* node, bool rayCastAll) {
    return IsWorldPointHitSceneNode(worldPoint, node, Camera::Main(), rayCastAll);
}

}  // namespace fw::ToolUtils
