#include "toolkit/effects/RenderQueueAdjust.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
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
    for (ParticleSystem* system : node->GetAllInChildren<ParticleSystem>(true)) {
        // The soft dots are the engine's and are shared by every effect that has no look of its own: this one
        // gets its own copy, so that the queue does not reach them all.
        if (!system->Settings.Look) system->Settings.Look = MakeRef<Material>(*system->SharedMaterial());
        system->Settings.Look->SetQueue(RenderQueue);
    }
}

}  // namespace fw
