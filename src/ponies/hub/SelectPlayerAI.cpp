/*
 * Sets up a hub pony and handles its taps, selection and call bubble. SuperAwake registers the
 * stages, requests the idle one and adds the navigation parts; SuperStart adds the selection ring
 * and the tap area, and OnTick then drives the stages. A tap changes nothing here by itself: it is
 * raised as an event, chosen by whether the pony is selected, and the selection changes only
 * through SetSelected.
 */
#include "ponies/hub/SelectPlayerAI.h"

#include "core/utils/Nodes.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "ponies/hub/RandomPoints.h"
#include "ponies/touch/MainTouchEventDelegate.h"
#include "toolkit/motion/BillBoard.h"

namespace fw {
namespace {

constexpr float kRadius = 0.15f;
constexpr float kSpeed = 2;
constexpr float kAngularSpeed = 360;
constexpr float kAcceleration = 100;
constexpr float kCarveThreshold = 0.1f;
constexpr int kSelectedPriority = 60;

const Vector3 kShadowPlace{0, 0.02f, 0};
const Vector3 kRingPlace{0, 0.001f, 0};
/// Around the whole figure: the pony's own collider is far too slim for a child's finger.
const Vector3 kTapAreaCenter{0, 0.6f, 0.05f};
const Vector3 kTapAreaSize{0.55f, 1.2f, 0.85f};

constexpr float kBubbleTime = 0.3f;
const Vector3 kBubbleShrunk{0.01f};

}  // namespace

void SelectPlayerAI::SuperAwake() {
    Player::SuperAwake();
    AddRoamingStages();
    AddPosingStages();
    mStage.SetNextStage(PonyStage::kIdle);

    // The two wake when the scope ends, so the agent never takes hold of a pony that is not yet in place.
    const BuildScope scope;
    mAgent = Node()->Add<NavAgent>();
    // The pony begins by standing idle, so the agent stays off until a walking stage turns it on.
    mAgent->SetEnabled(false);
    mAgent->Radius = kRadius;
    mAgent->Speed = kSpeed;
    mAgent->AngularSpeed = kAngularSpeed;
    mAgent->Acceleration = kAcceleration;
    mAgent->AvoidancePriority = kUsualPriority;
    mObstacle = Node()->Add<NavObstacle>();
    mObstacle->SetCylinder(kRadius);
    mObstacle->MoveThreshold = kCarveThreshold;

    ToolUtils::InstantiateNodeTemplate("Entities/Items/NodeTemplate/Shadow_Dog", Node(), true)
        ->SetLocalPosition(kShadowPlace);
}

void SelectPlayerAI::SuperStart() {
    Player::SuperStart();
    mSelectedFx = ToolUtils::InstantiateNodeTemplate("Particles/SelectDog/SelectDog",
                                                     Node()->FindDescendant("location_select"), true);
    mSelectedFx->SetLocalPosition(kRingPlace);
    // The pony may have been selected before the ring existed, which SetSelected skips over; this
    // catches up.
    mSelectedFx->SetActive(mSelected);

    SceneNode* tapArea = SceneNode::Create("TapArea", Node());
    auto* box = tapArea->Add<BoxCollider>();
    box->SetCenter(kTapAreaCenter);
    box->SetSize(kTapAreaSize);
    // Both the generous box and the pony's own node listen, and both lead to the same two
    // handlers.
    ListenForTaps(*tapArea);
    ListenForTaps(*Node());
}

void SelectPlayerAI::ListenForTaps(SceneNode& node) {
    auto* taps = node.Add<MainTouchEventDelegate>();
    taps->OnClick.Add(this, [this] { OnClickSelf(); });
    taps->OnDoubleClick.Add(this, [this] { OnDoubleClickSelf(); });
}

void SelectPlayerAI::OnTick() {
    Player::OnTick();
    mStage.Update(Time::Delta());
}

void SelectPlayerAI::SetSelected(bool selected) {
    // Stores the new value and compares the old one with it, so a repeated call leaves the ring
    // and the agent untouched.
    if (std::exchange(mSelected, selected) == selected) return;
    if (mSelectedFx) mSelectedFx->SetActive(selected);
    mAgent->AvoidancePriority = selected ? kSelectedPriority : kUsualPriority;
    // The player's pony always answers a tap, even when others stand in the way.
    mAgent->WalksPartWay = selected;
}

// Needed before a stage that walks to a roam point or to the centre, since those read the points
// without checking for them.
void SelectPlayerAI::SetRandomPoints(RandomPoints* points) {
    mRandomPoints = points;
}

void SelectPlayerAI::OnClickSelf() {
    if (!mSelected) OnSelected.Raise(this);
}

void SelectPlayerAI::OnDoubleClickSelf() {
    if (mSelected) OnTouchTips.Raise(this);
}

void SelectPlayerAI::Loop(std::string_view clip, float fade, float completion) {
    PlayAnimation(clip, WrapMode::Loop, fade, completion);
}

// Listening stops before `next` runs, so it is called once, and a listener that `next` adds is not
// removed again straight away.
void SelectPlayerAI::WhenCompleted(Action next) {
    OnAnimationCompleted.Add(this, [this, next] {
        StopListening();
        next();
    });
}

// Removes the listeners registered under this pony, both those of WhenCompleted and the idle
// stage's listener by name. A stage that listens calls this at its end, or a late completion would
// act on the stage that follows.
void SelectPlayerAI::StopListening() {
    OnAnimationCompleted.Remove(this);
    OnAnimationCompletedWithName.Remove(this);
}

// Leaves the bubble inactive, untouchable and at zero scale, which is the state from which
// ShowTips lets it grow.
void SelectPlayerAI::InitTips() {
    mCallBubble = ToolUtils::InstantiateNodeTemplate("Entities/Items/NodeTemplate/DialogBoxTips",
                                                     Node()->FindDescendant("location_tips"), true);
    mCallBubble->Add<MainTouchEventDelegate>()->OnClick.Add(this, [this] { OnClickTips(); });
    mCallBubble->GetOrAdd<BoxCollider>()->SetEnabled(false);
    mCallBubble->SetLocalScale(kZero);
    mCallBubble->SetActive(false);
    mCallBubble->Add<BillBoard>();
}

// Does nothing until InitTips has run. A name without a matching child still opens the bubble, but
// switches no picture on.
void SelectPlayerAI::ShowTips(std::string_view name) {
    if (!mCallBubble) return;
    mCallBubble->Get<Collider>()->SetEnabled(true);
    mCallBubble->SetActive(true);
    // A shrink started by HideTips may still be running, and its end would switch the reopened
    // bubble off.
    Tweens::Kill(mCallBubble);
    Tweens::Scale(mCallBubble, kOne, kBubbleTime).SetEase(Ease::OutBack);
    if (SceneNode* picture = mCallBubble->FindChild(name)) picture->SetActive(true);
}

void SelectPlayerAI::HideTips() {
    if (!mCallBubble) return;
    // The bubble stays active until the shrink is over, as it would otherwise vanish at once; its
    // collider goes off immediately, so it takes no taps meanwhile.
    Tweens::Scale(mCallBubble, kBubbleShrunk, kBubbleTime).SetEase(Ease::InBack).OnComplete([this] {
        mCallBubble->SetActive(false);
    });
    mCallBubble->Get<Collider>()->SetEnabled(false);
    mCallObjShowed = false;
    mCurTip = PageNumber::P002;
}

void SelectPlayerAI::HideCallObject() {
    if (mCallObjShowed) HideTips();
}

// A single tap on the bubble is enough for either event, whereas the body of a selected pony needs
// a double tap.
void SelectPlayerAI::OnClickTips() {
    (mSelected ? OnTouchTips : OnSelected).Raise(this);
}

// Changes only the local height and keeps x and z.
void SelectPlayerAI::SetSceneNodeY(SceneNode* node, float y) {
    node->SetLocalPosition({node->LocalPosition().x, y, node->LocalPosition().z});
}

}  // namespace fw
