/*
 * Sets up the globe and mirror light tasks, shows the one that was drawn, and leads the pony in
 * before play. InitPart01 must come first, since the later steps use both tasks. A visit then runs
 * from the button through Prepare, which draws again and places the pony, and Begin, which starts
 * the story clip, to FinishStoryClip. The drawn index ties these together: it picks the camera,
 * the task node and the clip.
 */
#include "games/castle_puzzle/tasks/AdventurePart.h"

#include "core/animation/AniEventReceiver.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "games/castle_puzzle/tasks/GlobeTask.h"
#include "games/castle_puzzle/tasks/MirrorLightTask.h"
#include "ponies/Player.h"

namespace fw {
namespace {

using namespace puzzle;

const Vector3 kPonyPlace{-2, 0, -1.2f};
const Vector3 kPonyTurn{0, 90, 0};
constexpr float kLandingFade = 0.1f;

}  // namespace

void AdventurePart::InitPart01() {
    mMirrorLight = Node()->Add<MirrorLightTask>();
    mMirrorLight->Wire();
    mGlobe = Node()->Add<GlobeTask>();
    mGlobe->Wire();
    InitTask();
}

void AdventurePart::InitTask() {
    P001Scene& scene = Scene();
    // A draw of 1 to 5 gives the globe, a higher one the mirror light.
    mTaskIndex = Random::Range(1, 11) < 6 ? kGlobeTask : kMirrorTask;
    for (const int task : {kMirrorTask, kGlobeTask}) {
        Numbered(scene.mPart01, "Camera0", task)->SetActive(task == mTaskIndex);
        Numbered(scene.mPart01, "Task0", task)->SetActive(task == mTaskIndex);
    }
    scene.mPart01Camera = Numbered(scene.mPart01, "Camera0", mTaskIndex)->Get<Camera>();
    scene.mPart01Camera->Node()->SetTag(std::string(kMainCameraTag));
    // Both are reset, not just the drawn one, so that neither keeps traces of an earlier visit.
    mMirrorLight->Reset();
    mGlobe->Reset();
}

// Without such a node the receiver is null: Prepare still sets up the task but places no pony, and
// Begin plays no clip.
void AdventurePart::SetAniEventControllers(const std::string& str) {
    const SceneNode* controller = Scene().mAniEventRoot->FindChild(str + "/PonyController");
    mPonyController = controller ? controller->Get<AniEventReceiver>() : nullptr;
}

bool AdventurePart::OnAdventureButtonTouchBegin(DragObject*) {
    Scene().GotoNextPart(Scene().mPart01, Scene().mPart01Camera);
    return false;
}

void AdventurePart::Prepare() {
    P001Scene& scene = Scene();
    InitTask();
    // The task drawn just now may have another camera than the one that the switch was given.
    scene.SetActivePart(scene.mPart01, scene.mPart01Camera);
    if (!mPonyController) return;
    mPonyController->BehaviourTarget = scene.mPony->Node();
    scene.PlacePony(mPonyController->Node(), kPonyPlace, kPonyTurn);
}

void AdventurePart::Begin() {
    if (!mPonyController) return;
    mTargetState = 1;
    mPonyController->Node()->Get<ClipPlayer>()->Play("P001_Part01_Pony_" + std::to_string(mTaskIndex));
}

// Reading the state also clears it, so a second call for the same clip returns false. The mirror's
// stand waits out of sight until now, whereas the globe is in place from the start.
bool AdventurePart::FinishStoryClip() {
    if (std::exchange(mTargetState, 0) != 1) return false;
    Scene().LoopPonyClip(kIdleClip, kLandingFade);
    if (mTaskIndex == kMirrorTask) mMirrorLight->BringStand();
    return true;
}

}  // namespace fw
