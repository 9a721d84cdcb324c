/*
 * Runs the life cycle that scene controllers share, from building the interface to the start of
 * play. Awake registers the page, starts two repeating calls and lets SuperAwake build the
 * furniture, event mask included. OnIsLoadingCheck waits for PBase::IsLoading to fall, then lifts
 * the mask and calls OnFinishLoading. GotoScene puts the mask back up on the way out.
 */
#include "core/pages/PBase.h"

#include "core/progress/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ads.h"
#include "core/utils/Moves.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/UiRoot.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "tables/SoundTemplate.h"

namespace fw {
namespace {

// Both the start and the cancelling of the poll go by this name, so they must keep using the same
// one.
constexpr std::string_view kLoadingCheck = "OnIsLoadingCheck";
constexpr float kLoadingCheckInterval = 0.3f;
constexpr float kTickInterval = 1;
/// How far the UI camera sees before and behind the plane of the widgets.
constexpr float kInterfaceClipReach = 10;
/// Far from the scene's world, so that the colliders of the two never meet.
const Vector3 kInterfacePlace{90, 90, 0};
constexpr float kInfoSlideTime = 0.35f;
const Vector3 kInfoAwayOffset{300, 0, 0};

const char* MusicKeyOf(PageNumber page) {
    switch (page) {
        case PageNumber::Select:
        case PageNumber::Main:
        case PageNumber::P004:
        case PageNumber::P005: return "BGM:002";
        case PageNumber::P001:
        case PageNumber::P002:
        case PageNumber::P003: return "BGM:004";
        default: return "";
    }
}

}  // namespace

void PBase::Awake() {
    GameManager::Instance().Pbase = this;
    // The page is registered before SuperAwake runs, so overrides of the hooks below can already
    // rely on Pbase and LastLoadedPage.
    LastLoadedPage = GetPageNum();
    CallEvery(kLoadingCheck, kLoadingCheckInterval, kLoadingCheckInterval, [this] { OnIsLoadingCheck(); });
    CallEvery("OnTickPerSecond", kTickInterval, kTickInterval, OnTickPerSecond);
    SuperAwake();
}

// The virtual steps reach the subclass: AutoInitLeftTopButton does nothing here, but builds the
// menu in PMiniGame.
void PBase::SuperAwake() {
    CloseTheMultiTouch();
    AutoInitLeftTopButton();
    AutoInitSnapShot();
    AutoInitSnapShotWatermark();
    AutoInitEventMask();
    AutoInitDialogBox();
    InitPlayerInfoBox();
}

void PBase::Start() {
    SuperStart();
    // Everything below the root moves along, so world positions in the interface shift too.
    // ShowPlayerInfo allows for this by working from its anchor.
    if (SceneNode* root = WidgetToolsExtends::GetActiveUIRootSceneNode())
        root->SetLocalPosition(kInterfacePlace);
}

void PBase::SuperStart() {
    if (Camera* camera = UiRoot::MainCamera()) {
        // The Select page keeps the near plane set in its scene; its far plane is changed like
        // that of the others.
        if (GetPageNum() != PageNumber::Select) camera->NearClip = -kInterfaceClipReach;
        camera->FarClip = kInterfaceClipReach;
    }
    PlayBackgroundMusic();
}

void PBase::OnDestroy() {
    // This ends the tweens of every owner, not just those of this page, before the subclass cleans
    // up in SuperDestroy.
    Tweens::KillAll();
    SoundManager::StopAllEffect();
    SuperDestroy();
}

// Polled every 0.3 s, so play may start that much after the flag falls. If no switch is running,
// the first poll already passes. Touches come back before OnFinishLoading, so that the hook can
// mask them again, as Capture does by taking a photo at once.
void PBase::OnIsLoadingCheck() {
    if (IsLoading) return;
    SetSceneTouchEnable(true);
    CancelCalls(kLoadingCheck);
    OnFinishLoading();
}

void PBase::OnTickPerSecond() {
    GameManager::Instance().Update(kTickInterval);
}

void PBase::GotoScene(const std::string& sceneName, const std::string& loadingSceneName) {
    HideAds();
    LoadingScene::GotoScene(sceneName, loadingSceneName);
    SetSceneTouchEnable(false);
}

void PBase::GoToPlayScene() {
    GotoScene(GameManager::Instance().QuerySceneName());
}

void PBase::HideAds() {
    ToolUtils::HideAds();
}

void PBase::CloseTheMultiTouch() {
    TouchDispatcher::SetMultiTouch(false);
}

void PBase::OpenTheMultiTouch() {
    TouchDispatcher::SetMultiTouch(true);
}

void PBase::PlayBackgroundMusic() const {
    // A key without a row starts nothing and leaves the current music as it is.
    if (const auto* row = SoundTemplate::Tem(MusicKeyOf(GetPageNum()))) {
        SoundManager::PlayBackgroundMusic("Audio/" + row->Name, 1);
    }
}

void PBase::Move(SceneNode* start, const Vector3& pos, const Vector3& rot, float duration, float delay,
                 Action callback, Ease easeType) {
    ToolUtils::MoveAndTurn(start, pos, FromEuler(rot), duration, delay, easeType)
        .SetOwner(this)
        .OnComplete(std::move(callback));
}

void PBase::Move(SceneNode* start, const SceneNode* dest, float duration, float delay, Action callback,
                 Ease easeType) {
    ToolUtils::MoveAndTurn(start, dest->Position(), dest->Rotation(), duration, delay, easeType)
        .SetOwner(this)
        .OnComplete(std::move(callback));
}

void PBase::Move(SceneNode* start, const Vector3& pos, float duration, float delay, Action callback,
                 Ease easeType) {
    // An earlier tween on the same node would otherwise go on pulling it towards its old target.
    Tweens::Kill(start);
    Tweens::MoveLocal(start, pos, duration)
        .SetDelay(delay)
        .SetEase(easeType)
        .SetOwner(this)
        .OnComplete(std::move(callback));
}

// Without a main camera nothing moves and `callback` is not called.
void PBase::MoveCamera(const SceneNode* dest, float duration, Action callback, Ease easeType) {
    if (Camera* camera = Camera::Main())
        Move(camera->Node(), dest, duration, 0, std::move(callback), easeType);
}

void PBase::ShowPlayerInfo(bool bshow) {
    if (!mPlayerInfoBox) return;
    // Relative to its anchor, as the world's origin is not on the screen.
    SceneNode* box = mPlayerInfoBox->Node();
    // The rotation argument selects the overload that takes world positions. With the anchor at
    // (95, 98, 0), showing moves the box to that point and hiding moves it to (395, 98, 0).
    Move(box, box->Parent()->Position() + (bshow ? kZero : kInfoAwayOffset), kZero, kInfoSlideTime, 0, {},
         Ease::Linear);
}

}  // namespace fw
