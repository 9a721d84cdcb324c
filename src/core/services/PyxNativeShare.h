#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Texture;

/// Hands the last snapshot to the system's share sheet and passes the outcome on. It ends with its scene, so
/// listeners subscribe again in each.
class PyxNativeShare : public Component {
public:
    /// Both carry the text that the system sent with its answer.
    using OnShareSuccess = Event<void(const std::string& platform)>;
    using OnShareCancel = Event<void(const std::string& platform)>;

    OnShareSuccess onShareSuccess;
    OnShareCancel onShareCancel;

    /// The scene's, which is made when there is none.
    static PyxNativeShare* Instance();

    /// Shares the snapshot at the end of this frame, if there still is one.
    void ShareWithNative();
    void NativeShare(const std::string& text, const Texture* texture);

    // The system's answers, which also arrive as messages of these names.

    void OnNativeShareSuccess(const std::string& result) { onShareSuccess.Raise(result); }
    void OnNativeShareCancel(const std::string& result) { onShareCancel.Raise(result); }
    void HandleMessage(const Message& message) override;

private:
    Routine TakeScreenshot();
};

}  // namespace fw
