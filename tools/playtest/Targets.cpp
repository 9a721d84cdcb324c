/*
 * Turns the text with which a script names a place into a node or a pixel, and prints the scene in
 * the same terms. A path is resolved among the active nodes, the node found is projected by the
 * camera that shows it, and Locate refuses a node whose pixel lies off the screen. Nothing is
 * cached, so each call sees the scene as it is at that moment.
 */
#include "tools/playtest/Targets.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Label.h"
#include "tools/playtest/Script.h"

namespace fw::playtest {
namespace {

constexpr float kUnitsHigh = 720;

void GatherNamed(const std::vector<SceneNode*>& nodes, std::string_view name,
                 std::vector<SceneNode*>& found) {
    for (SceneNode* node : nodes) {
        // An inactive node hides its whole subtree.
        if (!node->IsActive()) continue;
        // With an A inside an A, the path A/B reaches a B under the inner one twice. Counting it
        // twice would shift the ordinals.
        if (node->Name() == name && std::ranges::count(found, node) == 0) found.push_back(node);
        GatherNamed(node->Children(), name, found);
    }
}

/// The camera that shows the node: one from its own tree or the main one if they do, else the topmost.
const Camera* CameraOf(const SceneNode& node) {
    const Camera* best = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (!camera->Sees(node)) continue;
        // An interface camera is the sure choice only for nodes under its own root, any other
        // camera only if it is the main one.
        if (camera->IsInterfaceCamera ? node.IsWithin(camera->Node()->Root()) : camera == Camera::Main())
            return camera;
        // The last camera that sees the node stays, so the fallback depends on the order of
        // Camera::All().
        best = camera;
    }
    return best;
}

void Print(const SceneNode& node, int depth) {
    if (!node.IsActive()) return;
    std::string line = std::string(2 * depth, ' ') + node.Name();
    // Written as ParseFractions reads it: pixel 640,180 on a 1280x720 screen prints as
    // @0.500,0.250. Nodes beyond the edge get fractions below 0 or above 1.
    if (const auto pixel = OnScreen(node))
        line += fmt::format("  @{:.3f},{:.3f}", pixel->x / Screen::Size().x, pixel->y / Screen::Size().y);
    if (const auto* collider = node.Get<Collider>(); collider && collider->IsEnabled())
        line += "  [collider]";
    if (const auto* label = node.Get<Label>()) line += fmt::format("  \"{}\"", label->Text());
    fmt::print("{}\n", line);
    for (const SceneNode* child : node.Children()) Print(*child, depth + 1);
}

}  // namespace

SceneNode* FindNode(std::string_view path) {
    std::vector<SceneNode*> matches;
    for (const std::string_view step : Strings::Split(path, '/')) {
        const std::size_t mark = step.rfind('#');
        // A mark that no number follows remains part of the name.
        const auto ordinal =
            mark == step.npos ? std::nullopt : Strings::Parse<std::size_t>(step.substr(mark + 1));
        const std::string_view name = ordinal ? step.substr(0, mark) : step;

        std::vector<SceneNode*> below;
        // Only the first step starts at the roots, because a later step without matches has
        // already returned.
        if (matches.empty()) GatherNamed(SceneNode::Roots(), name, below);
        for (const SceneNode* match : matches) GatherNamed(match->Children(), name, below);
        // Ordinals start at 1 and count through the matches under all the parents together, not
        // under each parent.
        if (below.empty() || (ordinal && (*ordinal == 0 || *ordinal > below.size()))) return nullptr;
        matches = ordinal ? std::vector{below[*ordinal - 1]} : below;
    }
    return matches.empty() ? nullptr : matches.front();
}

SceneNode& RequireNode(std::string_view path) {
    SceneNode* node = FindNode(path);
    if (!node) throw Failure(fmt::format("an active node {}", path), "none");
    return *node;
}

std::optional<Vector2> OnScreen(const SceneNode& node) {
    const Camera* camera = CameraOf(node);
    if (!camera) return std::nullopt;
    const auto* collider = node.Get<Collider>();
    const Vector3 point =
        camera->WorldToScreen(collider ? collider->WorldBounds().Center() : node.Position());
    // A point behind a perspective camera would still project to a pixel, but a mirrored one.
    if (point.z <= 0 && !camera->IsOrthographic) return std::nullopt;
    return Vector2(point);
}

std::optional<Vector2> ParseFractions(std::string_view target) {
    if (!target.starts_with('@')) return std::nullopt;
    const auto sides = Strings::Split(target.substr(1), ',');
    const auto x = Strings::Parse<float>(sides.front());
    const auto y = Strings::Parse<float>(sides.back());
    // For a single part front and back are the same, so only the size tells "@0.5" from a pair.
    if (sides.size() != 2 || !x || !y) return std::nullopt;
    return Vector2(*x, *y);
}

Vector2 Locate(std::string_view target) {
    if (const auto fractions = ParseFractions(target)) return *fractions * Screen::Size();
    const auto pixel = OnScreen(RequireNode(target));
    // One pixel larger than the screen, so that a point right on the far edges still counts.
    if (!pixel || !Rect{0, 0, Screen::Size().x + 1, Screen::Size().y + 1}.Contains(*pixel)) {
        throw Failure(fmt::format("{} on the screen", target), "it out of view");
    }
    return *pixel;
}

float PixelsPerUnit() {
    return Screen::Size().y / kUnitsHigh;
}

void PrintTree(const SceneNode* top) {
    if (top) return Print(*top, 0);
    for (const SceneNode* root : SceneNode::Roots()) Print(*root, 0);
}

}  // namespace fw::playtest
