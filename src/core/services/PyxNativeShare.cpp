/*
 * Shares a screenshot, with a text made of the app's name and store address, through the
 * platform's sharing service. ShareWithNative starts a routine that waits for the end of the
 * frame, fetches the picture and hands both to NativeShare. HandleMessage passes the outcome on by
 * the name of the message.
 */
#include "core/services/PyxNativeShare.h"

#include "core/basics/GameConst.h"
#include "core/utils/ScreenCapture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "engine/scene/SceneNode.h"

namespace fw {

PyxNativeShare* PyxNativeShare::Instance() {
    static Handle<PyxNativeShare> _instance;
    // The handle turns empty when its component ends, so the next call looks for another one and
    // creates it if there is none.
    if (!_instance) {
        const auto present = SceneNode::FindAllOfType<PyxNativeShare>();
        _instance =
            present.empty() ? SceneNode::Create("PyxNativeShare")->Add<PyxNativeShare>() : present.front();
    }
    return _instance;
}

void PyxNativeShare::ShareWithNative() {
    StartRoutine(TakeScreenshot());
}

Routine PyxNativeShare::TakeScreenshot() {
    co_await Wait::EndOfFrame();
    // Without a picture nothing is shared, not even the text.
    if (const auto picture = ToolUtils::GetLastScreenshotTexture2D()) {
        Instance()->NativeShare(fmt::format("{}: {}", GameConst::APP_NAME, GameConst::STORE_APP_URL),
                                picture.get());
    }
}

void PyxNativeShare::NativeShare(const std::string& text, const Texture* texture) {
    Log::Info("NativeShare");
    Services::Current().Sharing->Share(text, texture);
}

void PyxNativeShare::HandleMessage(const Message& message) {
    if (message.Name == "OnNativeShareSuccess") OnNativeShareSuccess(message.Text);
    if (message.Name == "OnNativeShareCancel") OnNativeShareCancel(message.Text);
}

}  // namespace fw
