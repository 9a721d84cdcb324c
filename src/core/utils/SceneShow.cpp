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
Handle<ScreenFade> gFade;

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
    if (gFade) return;
    const auto onCovered = [=](ScreenFade* fade) {
        if (additive) {
            Scenes::LoadAdditive(sceneName);
        } else if (releaseScene) {
            LoadingScene::GotoScene(sceneName);
        } else {
            Scenes::Load(sceneName);
        }
        HideSceneLoading(fade);
    };
    gFade = ScreenFade::ShowScreenFade(ScreenFade::FadeMode::FadeIn, loadingColor, std::move(loadingTexture),
                                       rotationZ, time / 2, waitTime, onCovered, kCoverDepth);
    if (gFade) gFade->Node()->KeepAcrossScenes();
}

void HideSceneLoading(ScreenFade* fade) {
    if (!fade) fade = gFade;
    if (!fade) return;
    const auto onUncovered = [](ScreenFade* cover) {
        cover->Release();
        gFade = nullptr;
    };
    fade->ShowScreenFade(ScreenFade::FadeMode::FadeOut, onUncovered, ScreenFade::kSameTime);
}

}  // namespace fw::ToolUtils
