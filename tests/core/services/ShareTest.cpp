/*
 * Checks both directions of PyxNativeShare: a captured screenshot going out to the system's share
 * sheet, and the system's answers coming back as messages to a scene node. The sheet is scripted
 * and keeps the texts it was given.
 */
#include "core/services/PyxNativeShare.h"
#include "core/utils/ScreenCapture.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

struct ScriptedSheet : ShareSheet {
    void Share(const std::string& text, const Texture*) override { Texts.push_back(text); }

    std::vector<std::string> Texts;
};

using ShareTest = EngineTest;

TEST_F(ShareTest, TheSnapshotIsHandedOnAtTheEndOfTheFrameIfItIsStillThere) {
    const auto sheet = MakeRef<ScriptedSheet>();
    Services::Current().Sharing = sheet;
    ToolUtils::CaptureScreen(SceneNode::Create()->Add<Camera>(), false, ToolUtils::kOwnCullingMask);

    PyxNativeShare::Instance()->ShareWithNative();
    // Sharing waits for the end of the frame, so nothing has been handed over yet. The second
    // request loses its picture before that point and is dropped, which leaves one text for two
    // requests.
    EXPECT_TRUE(sheet->Texts.empty());
    Step();
    PyxNativeShare::Instance()->ShareWithNative();
    ToolUtils::ReleaseLastScreenshot();
    Step();
    EXPECT_EQ(sheet->Texts, std::vector<std::string>{"Fernwhistle: "});
    EXPECT_EQ(mLog.Count("NativeShare"), 1);
}

TEST_F(ShareTest, TheSystemsAnswersReachTheListenersOfTheScenesComponent) {
    auto* placed = SceneNode::Create()->Add<PyxNativeShare>();
    EXPECT_EQ(PyxNativeShare::Instance(), placed);
    placed->DestroyNow();

    std::string heard;
    // The placed component is gone, so Instance() has to supply another one. Its node must be
    // called "PyxNativeShare", because the answers below are sent to that name.
    PyxNativeShare::Instance()->onShareSuccess.Add(nullptr,
                                                   [&](const std::string& by) { heard += "shared " + by; });
    PyxNativeShare::Instance()->onShareCancel.Add(nullptr,
                                                  [&](const std::string&) { heard += "cancelled, "; });
    SceneNode::Find("PyxNativeShare")->Send({"OnNativeShareCancel"});
    SceneNode::Find("PyxNativeShare")->Send({"OnNativeShareSuccess", "mail"});
    EXPECT_EQ(heard, "cancelled, shared mail");
}

}  // namespace
}  // namespace fw
