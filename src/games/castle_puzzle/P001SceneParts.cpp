// How the castle puzzle goes from one part to another.

#include "core/GameLayers.h"
#include "core/utils/Moves.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "games/castle_puzzle/cups/CupsAndKeys.h"
#include "games/castle_puzzle/potions/PotionRecipe.h"
#include "games/castle_puzzle/tasks/AdventurePart.h"
#include "ponies/Player.h"
#include "toolkit/widgets/SwitchPage.h"

namespace fw {
namespace {

constexpr float kCurtainTime = 1;
/// From the first curtain to the second.
constexpr float kLoadingTime = 3;
constexpr float kStripFadeTime = 0.35f;
constexpr float kStripFlightTime = 6;
/// Of the strip, and of the pony on it.
const Vector3 kStripStart{-2.5f, 0, 0};

}  // namespace

// The old part goes off before the new one comes on, so passing the part already shown leaves it
// active. The tag moves along, which keeps the main camera tag on the shown part's camera alone.
// `cam` may be null, `go` may not.
void P001Scene::SetActivePart(SceneNode* go, Camera* cam) {
    if (mCurrentPart) mCurrentPart->SetActive(false);
    if (mCurrentCamera) mCurrentCamera->Node()->SetTag(kUntagged);
    mCurrentPart = go;
    mCurrentCamera = cam;
    if (cam) cam->Node()->SetTag(std::string(kMainCameraTag));
    go->SetActive(true);
}

void P001Scene::GotoNextPart(SceneNode* go, Camera* cam) {
    // The target is kept in members because the curtain callbacks read it later, the last of them
    // in StartNextPart. It has to stay the same until then.
    mNextPart = go;
    mNextCamera = cam;
    if (go == mPartMain) {
        mLoading->SetActive(false);
        SwitchPage::Show(
            [this] {
                ShowNextPart();
                ResumeStory();
            },
            kCurtainTime, 0);
    } else {
        StartRoutine(LoadingIn(0));
        // Both routines start now, so the delay of 3 seconds counts from this call and not from
        // the end of the first curtain.
        StartRoutine(LoadingOut(kLoadingTime));
    }
}

void P001Scene::ReturnToCastle() {
    GotoNextPart(mPartMain, mPartMainCamera);
}

Routine P001Scene::LoadingIn(float delay) {
    co_await Wait::Seconds(delay);
    SwitchPage::Show(
        [this] {
            ShowLoadingStrip();
            ShowNextPart();
            // Comes after ShowNextPart, so a game prepares itself with its part already active and
            // the key container hidden.
            PrepareNextPart();
        },
        kCurtainTime, 0);
}

Routine P001Scene::LoadingOut(float delay) {
    co_await Wait::Seconds(delay);
    SwitchPage::Show(
        [this] {
            mLoading->SetActive(false);
            // The game begins under the second curtain, once the strip that covered its
            // preparation is gone.
            StartNextPart();
        },
        kCurtainTime, 0);
}

void P001Scene::ShowLoadingStrip() {
    mLoading->SetActive(true);
    mLoading->SetLocalPosition(kStripStart);
    FadeInProgressBar(true, 0);
    mLoadingPony->PlayAnimation(puzzle::kFlightClip, WrapMode::Loop, puzzle::kSlowFade,
                                Entity::kDefaultCompletion);
    // The flight takes 6 seconds but the curtains start 3 seconds apart, so the pony is still on
    // its way when the second one starts. If it does arrive, it jumps back to the start.
    Move(
        mLoadingPony->Node(), mLoading->FindDescendant("EndPos"), kStripFlightTime, 0,
        [this] { mLoadingPony->Node()->SetLocalPosition(kStripStart); }, Ease::Linear);
}

void P001Scene::FadeInProgressBar(bool isTrue, float delay) {
    for (Sprite* sprite : mLoading->GetAllInChildren<Sprite>()) {
        // Alpha is first set to the opposite end, so a fade looks the same whatever an earlier one
        // left behind.
        sprite->SetAlpha(isTrue ? 0.0f : 1.0f);
        Tweens::Fade(sprite, isTrue ? 1.0f : 0.0f, kStripFadeTime).SetEase(Ease::Linear).SetDelay(delay);
    }
}

void P001Scene::ShowNextPart() {
    SetActivePart(mNextPart, mNextCamera);
    mKeyContainer->SetActive(false);
}

void P001Scene::PrepareNextPart() {
    // The castle has no case here or in StartNextPart, because GotoNextPart sends it through its
    // own single curtain to ResumeStory.
    if (mNextPart == mPart03) return Cups->Prepare();
    if (mNextPart == mPart02) return Potions->Prepare();
    if (mNextPart == mPart01) return Adventure->Prepare();
    Log::Info("Default");
}

void P001Scene::StartNextPart() {
    if (mNextPart == mPart03) return Cups->Begin();
    if (mNextPart == mPart02) return Potions->Begin();
    if (mNextPart == mPart01) return Adventure->Begin();
    Log::Info("Default");
}

void P001Scene::MoveCamera(const SceneNode* target, float duration, Action callback) {
    // The target's position and rotation are read once, at the call; if the target moves later,
    // the camera does not follow. A current camera must have been set by SetActivePart.
    ToolUtils::MoveAndTurn(mCurrentCamera->Node(), target->Position(), target->Rotation(), duration, 0,
                           Ease::OutQuad)
        .SetOwner(this)
        .OnComplete(std::move(callback));
}

}  // namespace fw
