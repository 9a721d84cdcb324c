/*
 * Finds the node under a screen point, and the camera through which a node is touched. NodeAt asks
 * the interface first and then the world; both go through the cameras from the top one down, cast
 * a ray, drop the hits that take no touch, and stop at the first camera with a node left. In the
 * interface the highest rank wins; in the world the nearest hit does, and rank decides only inside
 * that hit's panel. Nothing is remembered between calls.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/drawing/Composer.h"

namespace fw::TouchDispatcher {
namespace {

/// Compares as tree order does.
std::vector<std::ptrdiff_t> PlaceInTree(const SceneNode* node) {
    std::vector<std::ptrdiff_t> path;
    for (; node; node = node->Parent()) {
        const std::vector<SceneNode*>& siblings =
            node->Parent() ? node->Parent()->Children() : SceneNode::Roots();
        // Each index goes in front, so the path reads from the root down: the second child of the
        // first root gives {0, 1}. Vectors compare element by element, which sorts a parent before
        // its children; a null node gives an empty path, the lowest of all.
        path.insert(path.begin(), std::ranges::find(siblings, node) - siblings.begin());
    }
    return path;
}

int DepthOf(const SceneNode& node) {
    if (const Widget* own = node.Get<Widget>()) return own->Depth();
    const std::vector<Widget*> below = node.GetAllInChildren<Widget>();
    if (below.empty()) return std::numeric_limits<int>::min();
    return std::ranges::min(below, {}, &Widget::Depth)->Depth();
}

/// The order in which things are drawn, and so the higher lies on top.
auto RankOf(const SceneNode* node) {
    const Panel* panel = node->GetInParents<Panel>();
    // A guest is shown through the camera of another tree than its panel's. InterfaceNodeAt has by
    // then kept only nodes with a view camera, so the root and its presenter exist.
    const bool isGuest = panel && node->IsInInterface() &&
                         node->GetInParents<UiRoot>()->Presenter()->Node()->Root() != panel->Node()->Root();
    // Tuples compare from left to right, so widget depth counts only when the panel's depth, guest
    // flag and place are equal: depth 0 in a panel sorted at 2 beats depth 5 in a panel sorted at
    // 1.
    return std::tuple(panel ? SortingDepth(*panel) : 0, isGuest, PlaceInTree(panel ? panel->Node() : nullptr),
                      DepthOf(*node), PlaceInTree(node));
}

bool TakesTouch(const RayHit& hit) {
    const Widget* own = hit.Node->Get<Widget>();
    if (own && !own->IsEnabled()) return false;
    float alpha = 1;
    for (const SceneNode* node = hit.Node; node; node = node->Parent()) {
        // Fades multiply all the way up: 0.02 under 0.04 leaves 0.0008, which is too faint to
        // touch. A disabled widget above still fades, while a disabled panel counts as 0.
        if (const Widget* widget = node->Get<Widget>()) alpha *= widget->Alpha();
        const Panel* panel = node->Get<Panel>();
        if (!panel) continue;
        alpha *= panel->IsEnabled() ? panel->Alpha() : 0;
        // Tested against every clipping panel on the way up, each in its own space, so nested
        // windows cut together.
        if (panel->IsClipping() && !panel->Window().Contains(Vector2(node->ToLocal(hit.Point)))) return false;
    }
    return alpha > kInvisibleAlpha;
}

/// Nearest first.
std::vector<SceneNode*> NodesUnder(const Vector2& point, const Camera& camera, LayerMask layers,
                                   RayScope scope) {
    std::vector<SceneNode*> nodes;
    if (!camera.PixelRect().Contains(point)) return nodes;
    const RayFilter filter{camera.FarClip - camera.NearClip, layers, scope};
    for (const RayHit& hit : Physics::RaycastAll(camera.RayThrough(point), filter)) {
        if (TakesTouch(hit)) nodes.push_back(hit.Node);
    }
    return nodes;
}

/// Those that draw last come first.
std::vector<Camera*> CamerasFromTop() {
    std::vector<Camera*> cameras = Camera::All();
    std::ranges::reverse(cameras);
    return cameras;
}

LayerMask TouchedLayers(const Camera& camera) {
    const TouchCamera* touches = camera.Node()->Get<TouchCamera>();
    // A layer has to be in both masks. An interface camera gives 0 even with a TouchCamera beside
    // it, which keeps it out of the world search.
    return touches && touches->IsEnabled() && !camera.IsInterfaceCamera ? touches->Mask & camera.Mask : 0;
}

SceneNode* WorldNodeAt(const Vector2& screenPoint) {
    for (const Camera* camera : CamerasFromTop()) {
        const LayerMask layers = TouchedLayers(*camera);
        if (layers == 0) continue;
        std::vector<SceneNode*> nodes = NodesUnder(screenPoint, *camera, layers, RayScope::World);
        if (nodes.empty()) continue;
        // The widgets of one panel lie in one plane, where distance cannot tell them apart.
        const Panel* panel = nodes.front()->GetInParents<Panel>();
        if (!panel) return nodes.front();
        // Hits in panels nested below this one stay in and are ranked by their own panel. The
        // nearest node has to survive the filter, since max needs a list that is not empty.
        std::erase_if(nodes, [&](const SceneNode* node) { return !node->IsWithin(panel->Node()); });
        return std::ranges::max(nodes, {}, RankOf);
    }
    return nullptr;
}

}  // namespace

SceneNode* NodeAt(const Vector2& screenPoint) {
    SceneNode* node = InterfaceNodeAt(screenPoint);
    return node ? node : WorldNodeAt(screenPoint);
}

SceneNode* InterfaceNodeAt(const Vector2& screenPoint) {
    for (const Camera* camera : CamerasFromTop()) {
        if (!camera->IsInterfaceCamera) continue;
        std::vector<SceneNode*> nodes =
            NodesUnder(screenPoint, *camera, kDefaultRaycastLayers, RayScope::Interface);
        // Roots may stand on one spot, so the ray can also meet nodes that another camera shows;
        // those are left to that camera.
        std::erase_if(nodes, [&](const SceneNode* node) { return CameraOf(*node) != camera; });
        if (!nodes.empty()) return std::ranges::max(nodes, {}, RankOf);
    }
    return nullptr;
}

Camera* CameraOf(const SceneNode& node) {
    if (node.IsInInterface()) {
        UiRoot* root = node.GetInParents<UiRoot>();
        return root ? root->ViewCamera() : nullptr;
    }
    for (Camera* camera : CamerasFromTop()) {
        if ((TouchedLayers(*camera) & MaskOf(node.Layer())) != 0) return camera;
    }
    return nullptr;
}

std::optional<Vector2> PointOn(const SceneNode& node, const Vector2& screenPoint) {
    const Camera* camera = CameraOf(node);
    if (!camera) return std::nullopt;
    const Ray ray = camera->RayThrough(screenPoint);
    const float slope = glm::dot(ray.Direction, node.Forward());
    // A ray almost parallel to the plane would divide by nearly 0 below and throw the point far
    // away.
    if (std::abs(slope) < 1e-4f) return std::nullopt;
    // The node's offset along its normal, divided by the slope, is the way along the ray: an
    // offset of 10 at a slope of 0.5 gives 20.
    return Vector2(node.ToLocal(ray.PointAt(glm::dot(node.Position() - ray.Origin, node.Forward()) / slope)));
}

}  // namespace fw::TouchDispatcher
