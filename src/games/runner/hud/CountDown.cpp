/*
 * Steps through the count-down's pictures and starts the run when its node goes. Start shows the
 * first step, and each message "tweenPunch" the next.
 */
#include "games/runner/hud/CountDown.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "games/runner/track/GameController.h"

namespace fw {
namespace {

constexpr std::size_t kSteps = 4;
constexpr float kDigitScale = 6;
constexpr float kGoScale = 3;
constexpr float kLeaveSeconds = 0.1f;

}  // namespace

void CountDown::HandleMessage(const Message& message) {
    if (message.Name == "tweenPunch") tweenPunch();
}

void CountDown::tweenPunch() {
    auto* renderer = Node()->Get<MeshRenderer>();
    // Start shows step 0 and three messages show steps 1 to 3, so the fourth message ends up here.
    if (i >= kSteps) {
        renderer->SetEnabled(false);
        return Node()->DestroyAfter(kLeaveSeconds);
    }
    Node()->SetLocalScale(Vector3(i + 1 == kSteps ? kGoScale : kDigitScale));
    if (i < CountDownTextures.size()) renderer->OwnMaterial()->SetMainTexture(CountDownTextures[i]);
    ++i;
}

void CountDown::OnDisable() {
    if (hudParent) hudParent->SetActive(true);
    if (GameController::Static) GameController::Static->ON_GAME_Start();
}

}  // namespace fw
