/*
 * Sets up the pony and steers it: a trigger box, a navigation agent, touch events and stages. Init
 * must run before MoveTo and the cover check, which use the agent and the centre point it makes,
 * and MainSceneTarget must be set before Init, which reads the speeds from it. SetCurSceneStage
 * decides whether MoveTo walks, flies or does nothing, and whether buildings in front of the pony
 * are looked for. OnTick advances the stage before the base class's own tick.
 */
#include "world/pony/MainPlayer.h"

#include "core/GameLayers.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetEventDelegate.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "toolkit/touch/DragObject.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"

namespace fw {
namespace {

constexpr float kCrossFade = 0.3f;
constexpr float kLongestTap = 0.3f;
/// A tap is ignored this soon after a change of stage.
constexpr float kTapRest = 0.3f;
constexpr float kSameTarget = 0.01f;
constexpr float kArrived = 0.3f;
constexpr const char* kCoverCall = "OnBuildUnitCoverMe";
constexpr float kCoverInterval = 0.3f;
/// The place in the viewport to which it strolls.
const Vector2 kStrollAnchor{0.5f, 0.3f};

}  // namespace

MainPlayer::CycleStrings MainPlayer::CycleStrings::PutStrs(std::vector<std::string> strings) {
    CycleStrings cycle;
    cycle.mStrs = std::move(strings);
    return cycle;
}

// The index wraps when it is next read, so two strings come as first, second, first. A string
// listed three times in a row is given three times before the next, which is how the caress clips
// get their turns.
std::string MainPlayer::CycleStrings::GoNext() {
    if (mStrs.empty()) return {};
    if (mIndex >= mStrs.size()) mIndex = 0;
    return mStrs[mIndex++];
}

void MainPlayer::Init() {
    // Farther than any real target, so the first MoveTo is not taken for a repeat.
    mLastNavPosition = Vector3(std::numeric_limits<float>::max());

    BodyBox = Node()->Add<BoxCollider>();
    BodyBox->SetCenter({0, 0.25f, 0});
    BodyBox->SetSize({0.5f, 1, 1});
    BodyBox->SetTrigger(true);

    mCenterPoint = SceneNode::Create("_CenterPoint", Node());
    mCenterPoint->SetLocalPosition({0, 0.6f, 0});

    mAgent = Node()->Add<NavAgent>();
    mAgent->AngularSpeed = MainSceneTarget->PonyRoamAngularSpeed;
    mAgent->StoppingDistance = 0;
    mAgent->Speed = MainSceneTarget->PonyRoamMaxSpeed;
    mAgent->Acceleration = MainSceneTarget->PonyRoamAcceleration;

    InitTouches();
    InitStages();
    SetStage(PlayerStage::StandardIdle, kAtOnce);

    mIdleRndAniStrs = CycleStrings::PutStrs({"0001_Stand", "0001_Stand"});
    mFlyIdleRndAniStrs = CycleStrings::PutStrs({"0009_Fly_Idle", "0013_Fly_Up"});
    mBodyCaressAniStrs =
        CycleStrings::PutStrs({"caress_01", "caress_01", "caress_01", "caress_02", "caress_02", "caress_02"});
}

void MainPlayer::InitTouches() {
    DragObj = Node()->Add<DragObject>();
    DragObj->CanDragMove = false;
    DragObj->NoTouchEffect = true;
    DragObj->TouchIncreaseZorder = 0;

    auto* touches = Node()->Add<WidgetEventDelegate>();
    touches->OnTouchBegin.Add(this, [this](WidgetEventDelegate*) { OnTouchMeBegin(); });
    touches->OnMoving.Add(this, [this](WidgetEventDelegate*) { OnMoveMe(); });
    touches->OnTouchEnd.Add(this, [this](WidgetEventDelegate*) { OnTouchMeEnd(); });
}

void MainPlayer::OnTouchMeBegin() {
    mIsTouched = true;
    mIsMoved = false;
    mTouchTime = Time::Now();
}

void MainPlayer::OnTouchMeEnd() {
    mIsTouched = false;
    // A tap is a touch shorter than kLongestTap during which mIsMoved was not set. Longer or
    // moving touches end here without a change of stage.
    if (!mIsMoved && Time::Now() - mTouchTime < kLongestTap) Touch();
}

NavAgent* MainPlayer::Agent() const {
    return mAgent;
}

void MainPlayer::OnTick() {
    mStage.Update(Time::Delta());
    Player::OnTick();
}

void MainPlayer::SetCurSceneStage(WorldStage stage) {
    mCurSceneStage = stage;
    // Cancelled first, so that setting the standard stage twice does not leave two repeating
    // calls, and so that other stages have none.
    CancelCalls(kCoverCall);
    if (stage == WorldStage::Standard) {
        CallEvery(kCoverCall, kCoverInterval, kCoverInterval, [this] { OnBuildUnitCoverMe(); });
    }
}

void MainPlayer::OnBuildUnitCoverMe() {
    const Vector3 eye = Camera::Main()->Node()->Position();
    const Vector3 sight = mCenterPoint->Position() - eye;
    // A building that has faded already is on the second layer.
    const RayFilter filter{.MaxDistance = glm::length(sight),
                           .Layers = MaskOf(kBuildLayer) | MaskOf(kIgnoreRaycastLayer)};
    for (const RayHit& hit : Physics::RaycastAll({eye, Normalized(sight)}, filter)) {
        if (auto* building = hit.Node->Get<BuildingUnit>()) building->FadeOutWhenCoverPony();
    }
}

void MainPlayer::Touch() {
    SetStage(PlayerStage::Touch, kTapRest);
}

void MainPlayer::MoveTo(Vector3 target) {
    // Snaps to the middle of a unit cell: 3.7 becomes 3.5 and -0.2 becomes -0.5. Touches within
    // one cell therefore give the same target, and the check below spares the agent a new path for
    // them.
    target.x = std::floor(target.x) + 0.5f;
    target.z = std::floor(target.z) + 0.5f;
    if (glm::distance(target, mLastNavPosition) < kSameTarget) return;
    mLastNavPosition = target;

    const bool isWalking = mCurSceneStage == WorldStage::Standard;
    if (!isWalking && mCurSceneStage != WorldStage::Fly) return;
    SetStage(isWalking ? PlayerStage::StandardRoam : PlayerStage::FlyRoam, kAtOnce);
    // A touch far outside the town has no walkable ground near it, and still means "that way".
    const BuildingMap& town = *MainSceneTarget->PData.BuildMap;
    const Vector3 level = kUp * target.y;
    mAgent->SetDestination(
        glm::clamp(target, town.CalcLocalPosByMapPos({0, 0}) + level,
                   town.CalcLocalPosByMapPos({town.XAxisUnitNumber, town.ZAxisUnitNumber}) + level));
}

void MainPlayer::AutoMovePony(float radius) {
    // Picks from a square, not a circle: a radius of 3 gives -3 to 3 in x and in z. MoveTo then
    // snaps the point, so a small radius may end in the same cell and move nothing.
    const Vector3 offset{Random::Range(-radius, radius), 0, Random::Range(-radius, radius)};
    MoveTo(MainSceneTarget->CalcHitPosByViewPortRayToGround(kStrollAnchor) + offset);
}

bool MainPlayer::AdjustNavAgentStatus() {
    // Being near is not enough while the agent has a path, and having no path is not enough while
    // it is farther than kArrived. The result tells whether the pony is still under way.
    if (!mAgent->HasPath() && mAgent->RemainingDistance() <= kArrived) return false;
    // Starts the clip only if another is playing, or repeated calls would begin the cross-fade
    // again and again.
    if (CurrentAnimationName() != "0003_Run") Loop("0003_Run");
    return true;
}

void MainPlayer::ReturnToSpawn() {
    // The agent is off before the node is attached to its parent again, and this method does not
    // turn it back on.
    mAgent->SetEnabled(false);
    ToolUtils::AddChild(Node()->Parent(), Node(), false);
}

void MainPlayer::Loop(std::string_view clip) {
    PlayAnimation(clip, WrapMode::Loop, kCrossFade, kDefaultCompletion);
}

}  // namespace fw
