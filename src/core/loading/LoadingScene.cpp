/*
 * Carries a scene switch from the request to the new scene through a chain of callbacks and
 * timers. GotoScene leaves its parameters in statics, since the component that reads them comes to
 * life only with the loading scene. From Start on, each step sets off the next: fade in, blank
 * scene, background load, polling, minimum wait, fade out, ReleaseSelf. PBase::IsLoading rises in
 * GotoScene and falls in the last step, which keeps a second switch from overwriting the statics.
 */
#include "core/loading/LoadingScene.h"

#include "core/loading/LoadingFade.h"
#include "core/pages/PBase.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Tweeners.h"
#include "ponies/Player.h"

namespace fw {
namespace {

constexpr std::string_view kCheckLoadProgress = "CheckLoadProgress";
/// How long the blank scene gets to free the old scene's assets.
constexpr float kReleaseTime = 0.3f;
constexpr float kPollInterval = 0.1f;
constexpr float kPonyFade = 0.6f;

}  // namespace

void LoadingScene::GotoScene(const std::string& toSceneKey, const std::string& loadingSceneName,
                             float fade_time, float loading_min_time) {
    if (PBase::IsLoading) return;
    FADE_TIME = fade_time;
    LOADING_MIN_TIME = loading_min_time;
    ToNextScene = toSceneKey;
    if (!Scenes::Exists(toSceneKey)) {
        Log::Error("There is no scene named \"{}\"; going to \"{}\" instead.", toSceneKey, kHubSceneName);
        ToNextScene = kHubSceneName;
    }
    PBase::IsLoading = true;
    Time::SetScale(1);  // The switch runs on game time.
    Scenes::Load(loadingSceneName);
}

void LoadingScene::Awake() {
    Time::SetScale(1);  // Again, as the old scene may have paused in its last frame.
    if (LoadingFadeType == FadeType::Camera_Fade) {
        mLoadingFade = LoadingCameraFade::Create(Node());
    } else {
        mLoadingFade = LoadingFade01::Create(Node());
    }
}

void LoadingScene::Start() {
    // The rest of the chain runs on this component, so its node has to outlive the two scene loads
    // that follow.
    Node()->KeepAcrossScenes();
    mLoadingFade->FadeIn(FADE_TIME, [this] { LoadNextScene(); });

    if (PonyPos) mLoadingPony = Player::Replace(PonyPos.Get());
    if (mLoadingPony) {
        mLoadingPony->Node()->SetName("LoadingPony");
        mLoadingPony->PlayAnimation("0010_Fly_Straight", WrapMode::Loop, kPonyFade,
                                    Entity::kDefaultCompletion);
    }
    if (auto* flight = PonyRoot ? PonyRoot->Get<Tweener>() : nullptr) flight->SetEnabled(true);
}

void LoadingScene::LoadNextScene() {
    m_startLoadingTime = Time::Real();
    Scenes::Load(kBlankSceneName);
    CallAfter("LoadNextSceneAsync", kReleaseTime, [this] { LoadNextSceneAsync(); });
}

void LoadingScene::LoadNextSceneAsync() {
    Log::Info("Start Load Scene Async.");
    if (ToNextScene.empty()) return;
    // The exchange empties the static while handing the key over, so each request is loaded once.
    m_asyncLoading = Scenes::LoadInBackground(std::exchange(ToNextScene, {}));
    CallEvery(kCheckLoadProgress, kPollInterval, kPollInterval, [this] { CheckLoadProgress(); });
}

void LoadingScene::CheckLoadProgress() {
    if (!m_asyncLoading->IsDone) return;
    CancelCalls(kCheckLoadProgress);
    const auto elapsed = static_cast<float>(Time::Real() - m_startLoadingTime);
    // The wait counts from the end of the fade-in and includes the blank scene. With a minimum of
    // 2 s and 1.4 s elapsed, 0.6 s remain; after 3 s the rest would be -1, which the clamp turns
    // into 0.
    CallAfter("LoadComplete", std::max(0.0f, LOADING_MIN_TIME - elapsed), [this] { LoadComplete(); });
}

void LoadingScene::LoadComplete() {
    mLoadingFade->FadeOut(FADE_TIME, [this] { ReleaseSelf(); });
}

void LoadingScene::ReleaseSelf() {
    // The node goes before the flag falls, so a page that polls IsLoading starts play with the
    // loading screen already gone. What follows touches a static, not a member.
    Node()->DestroyNow();
    PBase::IsLoading = false;
}

void LoadingBlankScene::Start() {
    Log::Info("Loading Blank Scene: release resources.");
    Resources::ReleaseUnused();
}

}  // namespace fw
