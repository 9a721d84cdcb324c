/*
 * Slides the near view's two buttons in and out and passes their clicks on as events. Start finds
 * the buttons and parks the node at its hidden place, so it has to run before Show or Hide touches
 * their colliders.
 */
#include "ponies/hub/NearViewGoback.h"

#include "core/utils/Nodes.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace fw {
namespace {

const Vector3 kShownPlace{-128, 0, 0};
constexpr float kSlideTime = 0.15f;

}  // namespace

NearViewGoback* NearViewGoback::Generate() {
    return ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/NearViewGoBack",
                                              SceneNode::Find("Screen_Right"), true)
        ->Add<NearViewGoback>();
}

void NearViewGoback::Start() {
    mGoback = Node()->FindChild("Goback");
    mGoback->Get<Button>()->OnClick.Add(this, [this] { OnClickGoback(); });
    mForward = Node()->FindChild("Forward");
    mForward->Get<Button>()->OnClick.Add(this, [this] { OnClickPhoto(); });
    Node()->SetLocalPosition(kZero);
}

void NearViewGoback::Show(float delay) {
    EnableButtons(true);
    // Ends a slide that is still running or waiting for its delay, which would otherwise compete
    // with the new one.
    Tweens::Kill(Node());
    Tweens::MoveLocal(Node(), kShownPlace, kSlideTime).SetEase(Ease::OutBack).SetDelay(delay);
}

void NearViewGoback::Hide() {
    Tweens::Kill(Node());
    Tweens::MoveLocal(Node(), kZero, kSlideTime).SetEase(Ease::InBack);
    // The colliders go off at once, so a button sliding away takes no more clicks.
    EnableButtons(false);
}

void NearViewGoback::EnableButtons(bool on) {
    mGoback->Get<Collider>()->SetEnabled(on);
    mForward->Get<Collider>()->SetEnabled(on);
}

}  // namespace fw
