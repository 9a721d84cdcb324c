/*
 * Draws a subtree of widgets in the world once, through the composer of its topmost running
 * element.
 */
#include "engine/ui/UiElement.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/drawing/Composer.h"

namespace fw {

void UiElement::Submit(DrawList& list) {
    const SceneNode& node = *Node();
    // Only the element that Get returns goes on, so two on one node do not both draw the subtree.
    if (node.IsInInterface() || node.Get<UiElement>() != this) return;
    for (const SceneNode* above = node.Parent(); above; above = above->Parent()) {
        const UiElement* element = above->Get<UiElement>();
        if (element && element->IsRunning()) return;
    }
    OwnComposer().DrawInWorld(node, mDepth, list);
}

Composer& UiElement::OwnComposer() {
    if (!mComposer) mComposer = std::make_shared<Composer>();
    return *mComposer;
}

}  // namespace fw
