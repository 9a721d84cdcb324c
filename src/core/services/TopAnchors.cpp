/*
 * Moves a scene's three top anchors vertically, turning the given pixels into UI units; x stays as
 * it is, and anchors set before a missing one keep their shift.
 */
#include "core/services/TopAnchors.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/UiRoot.h"

namespace fw {

bool OffsetTopAnchors(float pixels) {
    for (const char* name : {"Screen_TopLeft", "Screen_TopRight", "Screen_Top"}) {
        const SceneNode* node = SceneNode::Find(name);
        ScreenAnchor* anchor = node ? node->Get<ScreenAnchor>() : nullptr;
        if (!anchor) return false;
        anchor->SetOffset({anchor->Offset().x, pixels * UiRoot::UnitsPerPixel()});
        anchor->SetEnabled(true);
    }
    return true;
}

}  // namespace fw
