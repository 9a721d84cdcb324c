/*
 * Keeps the list of running cameras and converts points between the world, a camera's viewport and
 * the screen. OnEnable and OnDisable maintain gRunning, which Main and All read. World and screen
 * meet in viewport space: WorldToScreen and ScreenToWorld only chain the two steps on either side
 * of it. Both directions take the view's size from HalfExtent, so a change there keeps them
 * inverse to each other.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// In the order they were enabled.
std::vector<Handle<Camera>> gRunning;

/// Keeps a flat view from dividing by zero.
float AwayFromZero(float value) {
    // A tiny negative value also becomes +1e-6, while larger negative ones pass unchanged.
    constexpr float kLeast = 1e-6f;
    return std::abs(value) < kLeast ? kLeast : value;
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : gRunning) {
        // A handle can turn null while it still stands in the list, so it is tested before use.
        if (camera && camera->Node()->Tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras(gRunning.begin(), gRunning.end());
    // Nulls must go before the sort, which reads Depth through each pointer.
    std::erase(cameras, nullptr);
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Camera::OnEnable() {
    gRunning.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(gRunning, [this](const Camera* camera) { return !camera || camera == this; });
}

Rect Camera::PixelRect() const {
    const Vector2 size = Screen::Size();
    return {Viewport.x * size.x, Viewport.y * size.y, Viewport.width * size.x, Viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

bool Camera::Sees(const SceneNode& node) const {
    // Interface nodes and interface cameras go only with each other. As soon as either side is of
    // the interface, the layer mask is not consulted.
    if (node.IsInInterface() || IsInterfaceCamera) return node.IsInInterface() && IsInterfaceCamera;
    return (Mask & MaskOf(node.Layer())) != 0;
}

Matrix4 Camera::Projection(float aspect) const {
    // Left-handed, to match a camera that looks along +z, with clip depth from -1 to 1.
    if (!IsOrthographic) return glm::perspectiveLH_NO(Radians(FieldOfView), aspect, NearClip, FarClip);
    const float halfWidth = OrthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

Vector2 Camera::HalfExtent(float distance) const {
    // With a FieldOfView of 60, a point 10 ahead gives tan(30°) * 10, about 5.77. In a perspective
    // view a negative distance gives a negative extent.
    const float halfHeight =
        IsOrthographic ? OrthographicSize : std::tan(Radians(FieldOfView) / 2) * distance;
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewport(const Vector3& point) const {
    // The conjugate of a unit rotation is its inverse, so this turns the offset from the eye into
    // the camera's own axes.
    const Vector3 seen = glm::conjugate(Node()->Rotation()) * (point - Node()->Position());
    const Vector2 half = HalfExtent(seen.z);
    return {0.5f + 0.5f * seen.x / AwayFromZero(half.x), 0.5f + 0.5f * seen.y / AwayFromZero(half.y), seen.z};
}

Vector3 Camera::ViewportToWorld(const Vector3& point) const {
    // Maps 0..1 to -1..1 across the view: a viewport x of 0.75 becomes 0.5, halfway from the
    // centre to the right edge.
    const Vector2 across = (Vector2(point) * 2.0f - 1.0f) * HalfExtent(point.z);
    return Node()->Position() + Node()->Rotation() * Vector3(across, point.z);
}

Vector3 Camera::ScreenToViewport(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / AwayFromZero(pixels.width),
            (point.y - pixels.y) / AwayFromZero(pixels.height), point.z};
}

Vector3 Camera::ViewportToScreen(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::WorldToScreen(const Vector3& point) const {
    return ViewportToScreen(WorldToViewport(point));
}

Vector3 Camera::ScreenToWorld(const Vector3& point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Ray Camera::RayThrough(const Vector2& screenPoint) const {
    const Vector3 inViewport = ScreenToViewport({screenPoint, NearClip});
    // Worked out in the camera's own space: far from the origin, two near world points give a poor direction.
    const Vector2 slope = IsOrthographic ? Vector2(0) : (Vector2(inViewport) * 2.0f - 1.0f) * HalfExtent(1);
    // HalfExtent(1) above gives the sideways travel for one unit ahead, hence the 1 as z. An
    // orthographic view has no slope, so its rays are all parallel.
    return {ViewportToWorld(inViewport), Node()->Rotation() * glm::normalize(Vector3(slope, 1))};
}

}  // namespace fw
