/*
 * Runs the boot scene: both logo nodes start to grow, and when the splash time is over the logo
 * textures are released and the hub is loaded. The logo depends on the language in GameManager,
 * which the base class settles in SuperOnAwake, before OnApplicationStart runs.
 */
#include "core/app/ApplicationScene.h"

#include "core/loading/LoadingScene.h"
#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/DelayAction.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextureWidget.h"

namespace fw {
namespace {

constexpr float kLogoDelay = 0.6f;
constexpr float kLogoGrowTime = 0.6f;
constexpr int kSavedToAlbumString = 1002;
constexpr float kNoticeTime = 3;

}  // namespace

void ApplicationScene::OnApplicationStart() {
    ShowGame("game", 1);
    ShowGame("game_", -1);
    ToolUtils::AddDelayAction(this, SPLASH_WAIT_TIME, [this] {
        textureLogoEn = textureLogoCn = nullptr;
        LoadFirstScene();
    });
}

void ApplicationScene::ShowGame(std::string_view icon, int dir) {
    SceneNode* node = SceneNode::Find(icon);
    if (!node) return;
    const bool isChinese = GameManager::Instance().mGameLanguage == GAME_LANGUAGE::CHINESE;
    auto* logo = node->Get<TextureWidget>();
    logo->SetMainTexture(isChinese ? textureLogoCn : textureLogoEn);
    // The native size is that of the texture, so this has to follow SetMainTexture.
    logo->UseNativeSize();
    // Delay and growth take 0.6 + 0.6 = 1.2 s, which leaves the logo at full size for about 1.8 s
    // of the 3 s splash.
    Tweens::Scale(node, {1, dir, 1}, kLogoGrowTime).SetEase(Ease::OutBack).SetDelay(kLogoDelay);
}

void ApplicationScene::LoadFirstScene() {
    Scenes::Load(kHubSceneName);
}

void ApplicationScene::SaveImageToPhotosAlbumCallBack(const std::string& msg) {
    Log::Info(" -- msg: {}", msg);
    GameManager::Instance().ShowDialog(kSavedToAlbumString, kNoticeTime);
}

void ApplicationScene::OnMoreGameEvent(MoreGameEvent e) {
    // The test relies on the order of the enum: Show, Close and Selected all pass, while a value
    // added after Selected would stay silent.
    if (e >= MoreGameEvent::Show && e <= MoreGameEvent::Selected)
        Common::PlaySoundEffectOneShot("Common:button");
}

void ApplicationScene::HandleMessage(const Message& message) {
    if (message.Name == "SaveImageToPhotosAlbumCallBack") SaveImageToPhotosAlbumCallBack(message.Text);
}

}  // namespace fw
