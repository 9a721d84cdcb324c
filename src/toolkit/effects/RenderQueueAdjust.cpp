#include "toolkit/effects/RenderQueueAdjust.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw {

void RenderQueueAdjust::Start() {
    SetRenderQueue(Node());
    // Once more, for the renderers that other components add as they start.
    CallAfter("SetRenderQueue", 0, [this] { SetRenderQueue(Node()); });
    SetEnabled(false);
}

void RenderQueueAdjust::SetRenderQueue(const SceneNode* node) const {
    for (const MeshRenderer* renderer : node->GetAllInChildren<MeshRenderer>(true)) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (material) material->SetQueue(RenderQueue);
            if (!IsMultiMat) break;
        }
    }
}

}  // namespace fw
