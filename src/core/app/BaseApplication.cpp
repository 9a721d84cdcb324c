/*
 * Sets up the run and then passes frame steps and system notices on to the subclass hooks.
 * SuperOnAwake claims the single instance, builds the services node and settles language and
 * platform in GameManager, so code in the Start phase can read them. Pause notices arrive at
 * NativeDelegate on the services node and reach the application through AppInstance.
 */
#include "core/app/BaseApplication.h"

#include "core/progress/GameManager.h"
#include "core/services/EngineAdmob.h"
#include "core/services/GameCenterManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/ScreenCapture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr const char* kEnterForeground = "ApplicationWillEnterForeground";
constexpr const char* kEnterBackground = "ApplicationDidEnterBackground";

}  // namespace

EngineAdmob* BaseApplication::Admob() const {
    return mAdmob;
}

void BaseApplication::SetSound2dEnabled(bool enable) {
    Sound2dEnabled = enable;
    enable ? SoundManager::CreateAudioListener() : SoundManager::RemoveAudioListener();
}

void BaseApplication::InitPlatform() {
    GameManager::Instance().mPlatform = Platform::Google;
}

void BaseApplication::SuperOnAwake() {
    // A second instance switches itself off and leaves before it can build another set of
    // services.
    if (s_instance) {
        Log::Error("Library: There can be only one instance for Application.");
        SetEnabled(false);
        return;
    }
    Host::SetTargetFrameRate(kFramesPerSecond);
    // Claimed before the services are added, so AppInstance already answers to whatever they do
    // while being added.
    s_instance = this;
    // Pictures are written as drafts and then renamed; a game killed in between leaves its draft behind.
    if (const int drafts = Files::RemoveDrafts(Host::DataFolder()))
        Log::Info("Removed {} drafts that an interrupted save left behind", drafts);

    SceneNode* services = SceneNode::Create("_LibraryEngine_");
    services->KeepAcrossScenes();
    services->Add<NativeDelegate>();
    if (!mAdmob) mAdmob = services->Add<EngineAdmob>();
    services->Add<GameCenterManager>();

    const std::string& language = Host::Language();
    // Just these two names select Chinese; any other, "ChineseTraditional" included, gives
    // English.
    const bool isChinese = language == "ChineseSimplified" || language == "Chinese";
    GameManager::Instance().mGameLanguage = isChinese ? GAME_LANGUAGE::CHINESE : GAME_LANGUAGE::ENGLISH;
    InitPlatform();
    Log::Info("当前语言版本：{}", language);

    if (Sound2dEnabled) {
        services->Add<SoundManager>();
        if (!SoundListener) SoundManager::RemoveAudioListener();
    }
    Node()->KeepAcrossScenes();
}

void BaseApplication::LateUpdate() {
    // The subclass hook comes first, so its work is done before the ToolUtils step of the same
    // frame.
    SuperLateUpdate();
    ToolUtils::LateUpdate();
}

void NativeDelegate::HandleMessage(const Message& message) {
    BaseApplication* application = BaseApplication::AppInstance();
    // A notice that comes while there is no application is dropped, not kept for later.
    if (!application) return;
    if (message.Name == kEnterForeground) application->OnApplicationWillEnterForeground();
    if (message.Name == kEnterBackground) application->OnApplicationDidEnterBackground();
}

void NativeDelegate::HandleApplicationPause(bool paused) {
    // The flag becomes a message of the matching name, so pauses and named messages share one
    // dispatch: true ends in OnApplicationDidEnterBackground.
    HandleMessage({paused ? kEnterBackground : kEnterForeground});
}

}  // namespace fw
