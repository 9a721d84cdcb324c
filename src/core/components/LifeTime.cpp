/*
 * Times the end of nodes, or a signal from them, with delayed calls that begin when a component
 * starts, is enabled or leaves the screen.
 */
#include "core/components/LifeTime.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr float kSettleTime = 0.01f;
constexpr float kOffScreenLife = 6;
constexpr std::string_view kDoInactiveSelf = "DoInactiveSelf";

}  // namespace

void AutoDestroy::Start() {
    CallAfter("DoDestroySelf", kSettleTime, [this] { DoDestroySelf(); });
}

void AutoDestroy::DoDestroySelf() {
    // `Delay` is read here and not in Start, so a value set right after creation still counts. The
    // default gives 0.01 + 2 = 2.01 s in all.
    Node()->DestroyAfter(Delay);
}

void ZuAutoInactive::SetDelay(float delay) {
    // The pending call has to go first, or it would still deactivate the node at the old time.
    CancelCalls(kDoInactiveSelf);
    Delay = delay;
    OnEnable();
}

void ZuAutoInactive::OnEnable() {
    CallAfter(kDoInactiveSelf, Delay, [this] { DoInactiveSelf(); });
}

void ZuAutoInactive::DoInactiveSelf() {
    Node()->SetActive(false);
}

void Destroyer::Start() {
    if (auto* renderer = Node()->Get<MeshRenderer>()) renderer->ReportVisibility();
}

void Destroyer::HandleVisibility(bool visible) {
    if (visible) {
        // Remembers that the node has been seen; one that starts off screen is thus not removed
        // before it has appeared.
        isObjDestoy = true;
    } else if (isObjDestoy) {
        Node()->DestroyAfter(kOffScreenLife);
    }
}

void DelayTrigger::Start() {
    CallAfter("OnStartTrigger", delay, [this] { OnStartTrigger(); });
}

}  // namespace fw
