// The hub's close-up view, in which the selected pony is petted.

#include "core/GameLayers.h"
#include "core/utils/Nodes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Tweeners.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "ponies/hub/MainSceneSelect.h"
#include "ponies/hub/NearViewGoback.h"
#include "ponies/hub/SelectPlayerAI.h"
#include "ponies/touch/TouchAnimation.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr float kSurfaceSize = 2000;
constexpr float kIkTargetSize = 96;
constexpr float kIkDepth = 0.85f;
constexpr float kButtonsDelay = 0.5f;
constexpr float kBlurTime = 1;
constexpr float kWalkFade = 0.15f;
// Limits how far the petting ray looks for a body part, measured from the main camera.
constexpr float kPettingReach = 100;
/// In UI units; a shorter move is no stroke.
constexpr float kLeastStroke = 3;

// Builds a square touch area as a child of `parent`: a Widget gives it its size, a following
// collider makes it hittable and a DragObject reports the touches. InitNearView gives the big
// surface depth -1 and the two small IK targets on it depth 0.
DragObject* AddTouchTarget(SceneNode* parent, std::string name, float size, int depth) {
    SceneNode* node = SceneNode::Create(std::move(name), parent);
    auto* area = node->Add<Widget>();
    area->SetSize(Vector2(size));
    area->SetDepth(depth);
    area->AddFollowingCollider();
    auto* drag = node->Add<DragObject>();
    drag->NoTouchEffect = true;
    return drag;
}

// Begin takes only the end value, so the start value is set afterwards and the tween is rewound to
// apply it.
AlphaTweener* Fade(SceneNode* node, float from, float to) {
    AlphaTweener* fade = AlphaTweener::Begin(node, kBlurTime, to);
    fade->From = from;
    fade->ResetToBeginning();
    return fade;
}

}  // namespace

// Has to run before the other near view methods, which use the pointers filled in here without
// creating them.
void MainSceneSelect::InitNearView() {
    BlurQuad = SceneNode::Find("Art/Camera/BlurQuad");
    mNearViewGoback = NearViewGoback::Generate();
    mNearViewGoback->OnGoback.Add(this, [this] { OnClickGoBack(); });
    mNearViewGoback->OnTakePhoto.Add(this, [this] { OnClickTakePhoto(); });

    SceneNode* center = SceneNode::Find("Screen_Center");
    mNearViewTouch = AddTouchTarget(center, "NearViewTouch", kSurfaceSize, -1);
    mNearViewTouch->CanDragMove = false;
    // Every touch starts a new stroke with no remembered body part and no length, so short touches
    // never add up to a reaction.
    mNearViewTouch->OnTouchBegin.Add(this, [this](DragObject*) {
        _lastTouched = nullptr;
        _touchLength = 0;
        mTouchAniFx->Play();
        MoveSparkleToTouch();
        return false;
    });
    mNearViewTouch->OnMoving.Add(this, [this](DragObject*, Vector2 delta) {
        OnPetting(delta);
        return false;
    });
    mNearViewTouch->OnTouchEnd.Add(this, [this](DragObject*) {
        mTouchAniFx->Stop();
        return false;
    });
    mNearViewTouch->Node()->SetActive(false);
    for (const char* name : {"LeftIK", "RightIK"})
        AddTouchTarget(mNearViewTouch->Node(), name, kIkTargetSize, 0);

    mTouchAniFx = ToolUtils::InstantiateNodeTemplate("Particles/touch_dog/touch_dog", center, true)
                      ->Get<ParticleSystem>();
    mTouchAniFx->Stop();
}

// Does nothing without a selected pony, as there would be nobody to look at or to animate.
void MainSceneSelect::EnterNearView() {
    if (!mSelectPlayer) return;
    mNearViewGoback->Show(kButtonsDelay);
    BlurQuad->SetActive(true);
    Fade(BlurQuad, 0, 1);
    mSelectPlayer->PlayAnimation("A_walk", WrapMode::Loop, kWalkFade, Entity::kDefaultCompletion);
}

// Leaves the blur alone; fading that out belongs to OnClickGoBack.
void MainSceneSelect::ExitNearView() {
    mNearViewTouch->Node()->SetActive(false);
    mNearViewGoback->Hide();
}

// The stage is requested first, so the way back works even when there is no blur to fade.
void MainSceneSelect::OnClickGoBack() {
    mStagePerformer.SetNextStage(HubStage::kNearToFar);
    if (!BlurQuad->Get<AlphaTweener>()) return;
    AlphaTweener* fade = Fade(BlurQuad, 1, 0);
    fade->OnFinished.Add(this, [this, fade] {
        // The tweener goes together with the blur, so its handler cannot hide the quad at the end
        // of a later fade-in.
        fade->Destroy();
        BlurQuad->SetActive(false);
    });
}

void MainSceneSelect::MoveSparkleToTouch() {
    mTouchAniFx->Node()->SetPosition(
        UiRoot::MainCamera()->ScreenToWorld({TouchDispatcher::LastPosition(), 0}));
}

// Adds up the finger's movement over one body part until it exceeds that part's TouchValue, then
// lets the pony answer. The first move on a part only remembers it. With a TouchValue of 80, later
// moves of 40, 2 and 50 give 40, 40 and 90, and the last one sets off the answer.
void MainSceneSelect::OnPetting(Vector2 delta) {
    MoveSparkleToTouch();
    const auto hit = Physics::Raycast(Camera::Main()->RayThrough(TouchDispatcher::LastPosition()),
                                      {.MaxDistance = kPettingReach, .Layers = MaskOf(kCharLayer)});
    TouchAnimation* touched = hit ? hit->Node->Get<TouchAnimation>() : nullptr;
    // Sliding onto another part, or off the pony, breaks the stroke and its length starts again
    // from zero.
    const bool goesOn = touched && touched == _lastTouched;
    _lastTouched = touched;
    if (!goesOn) {
        _touchLength = 0;
        return;
    }
    if (glm::length(delta) >= kLeastStroke) _touchLength += glm::length(delta);
    if (_touchLength <= touched->TouchValue) return;
    mSelectPlayer->TouchDog(touched->AniamtionName);
    // Starting from zero makes the next answer cost a full stroke again, instead of one coming
    // with every further move.
    _touchLength = 0;
}

Vector3 MainSceneSelect::CalcIkTargetPos(const Vector2& screenPos) {
    return Camera::Main()->ScreenToWorld({screenPos, kIkDepth});
}

}  // namespace fw
