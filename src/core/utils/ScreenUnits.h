#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace fw {

class Camera;

/// Places on the screen, and its three units: pixels, dp (1/160 inch) and UI units.
namespace ToolUtils {

/// The UI camera for a node under a UI root, and otherwise the main camera.
Camera* QueryCamera(const SceneNode* node);
/// In UI units from the bottom left, with z = 0.
Vector3 QueryPositionInScreen(const SceneNode* node);
float QueryDistanceInScreen(const SceneNode* start, const SceneNode* end);

/// The child of "UI Root" of that name, made if need be, with an anchor. One already there keeps its side.
/// Null without a UI root.
SceneNode* FindAndCreateAnchor(const std::string& name, Side side);

// Where the screen's density is unknown, a dp is a pixel.

float Dp2Pixel(float dp);
Vector2 Dp2Pixel(const Vector2& dp);
Vector3 Dp2Pixel(const Vector3& dp);
float Pixel2Dp(float pixel);
Vector2 Pixel2Dp(const Vector2& pixel);
Vector3 Pixel2Dp(const Vector3& pixel);

// Without a UI root these log a line and change nothing.

float Pixel2Widget(float pixel);
Vector2 Pixel2Widget(const Vector2& pixel);
float Widget2Pixel(float units);
Vector2 Widget2Pixel(const Vector2& units);

}  // namespace ToolUtils
}  // namespace fw
