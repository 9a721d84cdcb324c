/*
 * Puts up a hint and lets static calls steer the latest one. Show stores the node and its settings
 * in statics, then Display reads them and picks a branch: a circle that is placed and faded in, or
 * a finger that swings along a direction. Hide and ShowNext reuse the same node, so a hint can go
 * away and return elsewhere.
 */
#include "ponies/ring/GuidePlanel.h"

#include "core/basics/GameConst.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Tweeners.h"

namespace fw {
namespace {

constexpr float kFadeTime = 0.6f;
constexpr float kSwipeLength = 200;
constexpr float kSwipeTime = 1;

Vector3 DirectionOf(GuidePlanel::Finger_Move move) {
    using enum GuidePlanel::Finger_Move;
    if (move == Up || move == Down) return move == Up ? kUp : -kUp;
    return move == Right ? kRight : -kRight;
}

}  // namespace

GuidePlanel* GuidePlanel::Show(const Vector3& pos, bool finger, Finger_Move move) {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate("Entities/Other/NodeTemplate/UIGuide",
                                                         SceneNode::Find(GameConst::UIRootName), true);
    if (!node) return nullptr;
    gp = node->Add<GuidePlanel>();
    // Both settings have to be stored before Display, which takes them from the statics and not
    // from arguments.
    isFinger = finger;
    curFingerMove = move;
    gp->Display(pos);
    return gp;
}

void GuidePlanel::Hide() {
    // Only switched off, so gp stays valid for ShowNext to bring back.
    if (gp) gp->Node()->SetActive(false);
}

void GuidePlanel::ShowNext(const Vector3& pos) {
    if (!gp) return;
    gp->Node()->SetActive(true);
    gp->Node()->SetPosition(pos);
}

void GuidePlanel::Awake() {
    mSubRenderMat = ToolUtils::FindComponent<MeshRenderer>(Node(), "Quad")->OwnMaterial();
    // Starts fully transparent. Only the circle branch of Display fades it in; with a finger it
    // stays that way.
    mSubRenderMat->SetMainColor(kWhite.WithAlpha(0));
}

void GuidePlanel::Display(const Vector3& pos) {
    circle = Node()->FindChild("Circle");
    finger = Node()->FindChild("Finger");
    circle->SetActive(!isFinger);
    finger->SetActive(isFinger);
    if (isFinger) return OnMove(curFingerMove);

    Node()->SetPosition(pos);
    // The tween's lambdas capture the material itself and so do not depend on this component.
    Material* look = mSubRenderMat;
    Tweens::To(
        look, [look] { return look->MainColor(); }, [look](const Color& color) { look->SetMainColor(color); },
        kWhite, kFadeTime);
    Common::ShowParticles("ClickHint", circle, -1);
}

void GuidePlanel::OnMove(Finger_Move move) {
    auto* swipe = finger->Add<PositionTweener>();
    swipe->To = DirectionOf(move) * kSwipeLength;
    // Runs out and back, one second each way, so a full round takes two.
    swipe->Repeat = Tweener::Style::PingPong;
    swipe->Duration = kSwipeTime;
    swipe->PlayForward();
}

}  // namespace fw
