/*
 * Changes the scene behind a cover that fades in, stays across the change and fades out again. The
 * ShowScene overloads end in the longest one, which stores the request and starts the fade-in. Its
 * completion callback starts the load and calls HideSceneLoading, whose own callback releases the
 * cover. The handle to the cover doubles as the busy flag, so the next request is accepted once
 * that handle is empty.
 */
#include "core/utils/SceneShow.h"

#include "core/loading/LoadingScene.h"
#include "core/snapshot/ScreenFade.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"

namespace fw::ToolUtils {
namespace {

constexpr float kCoverDepth = 100;

/// The cover of the show under way.
Handle<ScreenFade> m_fade;
// The fade callback receives nothing but the cover, so the request waits in these three variables
// until the fade-in is over.
std::string m_showSceneName;
bool m_showSceneAdditive = false;
bool m_showSceneReleaseSceneFirst = false;

void OnScreenFadeInComplete(ScreenFade* fade) {
    // An additive load is checked first, so it ignores the wish to release the old scene.
    if (m_showSceneAdditive) {
        Scenes::LoadAdditive(m_showSceneName);
    } else if (m_showSceneReleaseSceneFirst) {
        LoadingScene::GotoScene(m_showSceneName);
    } else {
        Scenes::Load(m_showSceneName);
    }
    HideSceneLoading(fade);
}

void OnScreenFadeOutComplete(ScreenFade* fade) {
    fade->Release();
    // Clearing the handle is what lets the next ShowScene through.
    m_fade = nullptr;
}

}  // namespace

void ShowScene(const std::string& sceneName, float time, float waitTime, bool releaseScene) {
    ShowScene(sceneName, kBlack, time, waitTime, releaseScene);
}

void ShowScene(const std::string& sceneName, const Color& loadingColor, float time, float waitTime,
               bool releaseScene) {
    ShowScene(sceneName, time, waitTime, loadingColor, nullptr, 0, false, releaseScene);
}

void ShowScene(const std::string& sceneName, Ref<Texture> loadingTexture, float time, float waitTime,
               bool releaseScene) {
    ShowScene(sceneName, time, waitTime, kWhite, std::move(loadingTexture), 0, false, releaseScene);
}

void ShowScene(const std::string& sceneName, std::string_view loadingTexture, float time, float waitTime,
               bool releaseScene) {
    if (Ref<Texture> texture = Resources::Load<Texture>(loadingTexture)) {
        ShowScene(sceneName, std::move(texture), time, waitTime, releaseScene);
    }
}

void ShowScene(const std::string& sceneName, float time, float waitTime, const Color& loadingColor,
               Ref<Texture> loadingTexture, float rotationZ, bool additive, bool releaseScene) {
    if (m_fade) return;
    m_showSceneName = sceneName;
    m_showSceneAdditive = additive;
    m_showSceneReleaseSceneFirst = releaseScene;
    // The fade-in gets half of the time: a `time` of 1 gives 0.5 here.
    m_fade = ScreenFade::ShowScreenFade(ScreenFade::FadeMode::FadeIn, loadingColor, std::move(loadingTexture),
                                        rotationZ, time / 2, waitTime, OnScreenFadeInComplete, kCoverDepth);
    // The cover has to outlive the scene it was made in, or nothing would be left to fade out
    // after the load.
    if (m_fade) m_fade->Node()->KeepAcrossScenes();
}

void HideSceneLoading(ScreenFade* fade) {
    if (!fade) fade = m_fade;
    if (!fade) return;
    fade->ShowScreenFade(ScreenFade::FadeMode::FadeOut, OnScreenFadeOutComplete, ScreenFade::kSameTime);
}

}  // namespace fw::ToolUtils
