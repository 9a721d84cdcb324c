/*
 * Converts between pixels, dp and UI units, and finds where nodes appear on the screen. Each pair
 * of conversions multiplies or divides by one shared factor, taken from the screen's density or
 * from the UI root at the time of the call. Screen positions go from the world through the node's
 * camera to pixels and then to UI units, so nodes seen by different cameras can be compared.
 */
#include "core/utils/ScreenUnits.h"

#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/UiRoot.h"

namespace fw::ToolUtils {
namespace {

constexpr float kDpPerInch = 160;

float PixelsPerDp() {
    // At 320 dpi a dp is 2 pixels. The test for 0 also keeps Pixel2Dp from dividing by zero.
    return Screen::Dpi() == 0 ? 1 : Screen::Dpi() / kDpPerInch;
}

float UnitsPerPixel(std::string_view caller) {
    if (WidgetToolsExtends::GetActiveUIRoot()) return UiRoot::UnitsPerPixel();
    Log::Info("{}: not found UIRoot.", caller);
    return 1;
}

}  // namespace

Camera* QueryCamera(const SceneNode* node) {
    return node->IsInInterface() ? UiRoot::MainCamera() : Camera::Main();
}

Vector3 QueryPositionInScreen(const SceneNode* node) {
    const Camera* camera = QueryCamera(node);
    // Without a camera the result equals that of a node in the bottom left corner, so callers
    // cannot tell the two apart.
    if (!camera) return kZero;
    return {Pixel2Widget(Vector2(camera->WorldToScreen(node->Position()))), 0};
}

float QueryDistanceInScreen(const SceneNode* start, const SceneNode* end) {
    return glm::distance(QueryPositionInScreen(start), QueryPositionInScreen(end));
}

SceneNode* FindAndCreateAnchor(const std::string& name, Side side) {
    SceneNode* root = WidgetToolsExtends::GetActiveUIRootSceneNode();
    if (!root) return nullptr;
    SceneNode* node = FindSceneNodeByName(root, name);
    if (!node) node = SceneNode::Create(name, root);
    // A node that exists without an anchor gets one here with the given side.
    if (!node->Get<ScreenAnchor>()) node->Add<ScreenAnchor>()->SetScreenSide(side);
    return node;
}

float Dp2Pixel(float dp) {
    return dp * PixelsPerDp();
}
Vector2 Dp2Pixel(const Vector2& dp) {
    return dp * PixelsPerDp();
}
Vector3 Dp2Pixel(const Vector3& dp) {
    return dp * PixelsPerDp();
}

float Pixel2Dp(float pixel) {
    return pixel / PixelsPerDp();
}
Vector2 Pixel2Dp(const Vector2& pixel) {
    return pixel / PixelsPerDp();
}
Vector3 Pixel2Dp(const Vector3& pixel) {
    return pixel / PixelsPerDp();
}

float Pixel2Widget(float pixel) {
    return pixel * UnitsPerPixel("Pixel2Widget");
}
Vector2 Pixel2Widget(const Vector2& pixel) {
    // Converting 1 gives the factor itself, so it is looked up once for both axes and a missing UI
    // root is logged once.
    return pixel * Pixel2Widget(1);
}

float Widget2Pixel(float units) {
    return units / UnitsPerPixel("Widget2Pixel");
}
Vector2 Widget2Pixel(const Vector2& units) {
    // The factor here is the inverse: at 0.5 units per pixel, Widget2Pixel(1) is 2.
    return units * Widget2Pixel(1);
}

}  // namespace fw::ToolUtils
