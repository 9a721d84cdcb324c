/*
 * Sets a node's switched-on children in a grid around a pivot, at once or by springs that switch
 * themselves off on arrival.
 */
#include "engine/ui/WidgetGrid.h"

#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// In UI units.
constexpr float kArrived = 0.1f;
constexpr float kGlideStrength = 15;

}  // namespace

void WidgetGrid::Reposition() {
    std::vector<SceneNode*> items = Node()->Children();
    std::erase_if(items, [](const SceneNode* item) { return !item->IsActiveSelf(); });
    if (items.empty()) return;
    if (SortByName) std::ranges::stable_sort(items, {}, &SceneNode::Name);

    const int count = static_cast<int>(items.size());
    const int perLine = MaxPerLine > 0 ? std::min(MaxPerLine, count) : count;
    const auto placeOf = [&](int along, int line) {
        return (Layout == Arrangement::Rows ? Vector2(along, -line) : Vector2(line, -along)) * CellSize;
    };
    // The cell farthest from the first: 7 items, 3 per line in rows, give (2, -2) times the cell
    // size.
    const Vector2 lastCell = placeOf(perLine - 1, (count - 1) / perLine);
    // Lines run downwards, so the height fraction is turned round: Top leaves the first line at 0,
    // Bottom the last.
    const Vector2 pivot = lastCell * Vector2(FractionOf(Pivot).x, 1 - FractionOf(Pivot).y);
    for (int i = 0; i < count; ++i) {
        const Vector3 place(placeOf(i % perLine, i / perLine) - pivot, items[i]->LocalPosition().z);
        // The layout made by Start is placed at once, since the flag is set only after it.
        if (AnimateSmoothly && mHasStarted) {
            PositionSpring::Begin(items[i], place, kGlideStrength);
        } else {
            items[i]->SetLocalPosition(place);
        }
    }
}

void WidgetGrid::Start() {
    Reposition();
    mHasStarted = true;
}

PositionSpring* PositionSpring::Begin(SceneNode* node, const Vector3& target, float strength) {
    PositionSpring* spring = node->GetOrAdd<PositionSpring>();
    spring->Target = target;
    spring->Strength = strength;
    spring->SetEnabled(true);
    return spring;
}

void PositionSpring::Update() {
    Node()->SetLocalPosition(SpringStep(Node()->LocalPosition(), Target, Strength));
    if (Node()->LocalPosition() == Target) SetEnabled(false);
}

Vector3 SpringStep(const Vector3& from, const Vector3& to, float strength) {
    const Vector3 next = Mix(to, from, std::exp(-strength * Time::kFrame));
    // Each step leaves a fixed share of the distance, which alone would hardly ever end; the snap
    // to the exact target lets Update see the arrival.
    return glm::distance(next, to) < kArrived ? to : next;
}

}  // namespace fw
