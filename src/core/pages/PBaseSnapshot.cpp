/*
 * Takes a picture of the scene and shows it with a watermark. OnClickTakePhoto masks touches and
 * schedules DoSnapshot, CaptureScene clears the ads away and captures, and ShowWithWatermark
 * stamps the picture and passes it to the viewer. OnNotifySnapshotAfter then restores the ads mask
 * and touches.
 */
#include "core/pages/PBase.h"
#include "core/snapshot/Snapshot.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Nodes.h"
#include "core/utils/ScreenCapture.h"
#include "core/widgets/WidgetToolsExtends.h"

namespace fw {
namespace {

constexpr std::string_view kDoSnapshot = "DoSnapshot";
constexpr float kShutterDelay = 0.15f;
constexpr float kWatermarkWait = 0.1f;
/// Behind the main camera, so that the watermark template never shows on the screen.
constexpr int kHiddenCameraDepth = -10;

void ShowAdsMask(bool show) {
    const SceneNode* root = WidgetToolsExtends::GetActiveUIRootSceneNode();
    if (SceneNode* mask = ToolUtils::FindSceneNodeByNameInAllChildren(root, "AdsMask")) mask->SetActive(show);
}

}  // namespace

void PBase::OnClickTakePhoto() {
    // A second call within 0.15 s replaces the pending one, so two quick calls give one picture.
    CancelCalls(kDoSnapshot);
    CallAfter(kDoSnapshot, kShutterDelay, [this] { DoSnapshot(); });
    SetSceneTouchEnable(false);
}

void PBase::DoSnapshot() {
    CaptureScene();
    ShowWithWatermark();
}

void PBase::CaptureScene() {
    OnNotifySnapshotBefore();
    SoundManager::PlayEffectOneShot("Audio/camera", 1);
    ToolUtils::CaptureScreen(false, ToolUtils::kOwnCullingMask);
}

void PBase::ShowWithWatermark(std::function<Ref<Texture>()> crop) {
    // The after hook must run even without a picture, or touches would stay masked.
    if (!ToolUtils::GetLastScreenshotTexture2D()) return OnNotifySnapshotAfter();
    // Holds a handle instead of a bare `this`, as the page may be gone when the stamped picture
    // arrives.
    const auto show = [page = Handle(this), crop](const Ref<Texture>& picture) {
        if (!page) return;
        if (QmSnapshot::Current) QmSnapshot::Current->ShowSnapshot(crop ? crop() : picture);
        page->OnNotifySnapshotAfter();
    };
    ToolUtils::AppendWatermarkTemplate(mSnapshotWaterMark, show, kWatermarkWait, kHiddenCameraDepth);
}

void PBase::OnNotifySnapshotBefore() {
    HideAds();
    ShowAdsMask(false);
    SetSceneTouchEnable(false);
}

void PBase::OnNotifySnapshotAfter() {
    ShowAdsMask(true);
    SetSceneTouchEnable(true);
}

void PBase::OnNotifySnapshotClose() {
    ToolUtils::ReleaseLastScreenshot();
}

}  // namespace fw
