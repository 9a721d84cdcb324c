/*
 * Takes pictures through a camera, keeps the latest one as shared state, and can clip it, stamp a
 * watermark on it or save it. A capture renders into a render target and copies the pixels into a
 * texture; clipping and watermarking need both, so they must follow a camera capture. A picture
 * loaded from a file has the texture alone. The watermark job shows the capture inside a template,
 * waits in LateUpdate, and then reads the UI camera's picture back. Saving copies the source file
 * if the picture came from one, and otherwise encodes the texture.
 */
#include "core/utils/ScreenCapture.h"

#include "core/utils/Clock.h"
#include "core/utils/Native.h"
#include "core/utils/Nodes.h"
#include "core/utils/ScreenUnits.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"

namespace fw::ToolUtils {
namespace {

constexpr float kFileTimeLimit = 3;

// The one watermark job that can be pending. It also holds what EndWatermarkJob needs to undo the
// job's changes to the scene.
struct AppendWatermarkInfo {
    bool NeedAppendWatermark = false;
    float WaitTime = 0;
    Handle<SceneNode> CurWatermarkTemp;
    /// The camera whose depth was changed, and the depth to give back.
    Handle<Camera> UICamera;
    float UICameraDepth = 0;
    EventAppendWatermarkOver OnAppendWatermarkOver;
};

// Never destroyed: the textures could not be freed once the engine has shut down.
Ref<RenderTexture>& s_lastCSRender = *new Ref<RenderTexture>;
Ref<Texture>& s_lastCSTexture = *new Ref<Texture>;
AppendWatermarkInfo& s_watermarkInfo = *new AppendWatermarkInfo;

bool s_lastCSIsTransparent = false;
/// Where the picture came from, unless it was a camera.
std::string s_lastCSFromFileName;

// Requires the render target as well as the texture, so it is also false after
// CaptureScreenFromFile, which leaves no render target.
bool HasCapture() {
    if (s_lastCSRender && s_lastCSTexture) return true;
    Log::Error("Please use CaptureScreen before call me!");
    return false;
}

void RenderAndRead(const Camera& camera) {
    camera.RenderInto(*s_lastCSRender);
    Image& pixels = s_lastCSTexture->Edit();
    // Replaces the whole image, so the texture takes on the size of the render target while its
    // holders keep the same object.
    pixels = s_lastCSRender->Read();
    if (!s_lastCSIsTransparent) pixels.MakeOpaque();
}

/// Puts the UI camera and the template back as they were, and forgets the job.
void EndWatermarkJob() {
    // The job is taken out of the shared state before it is undone, so a second call finds an
    // empty job and changes nothing.
    const AppendWatermarkInfo job = std::exchange(s_watermarkInfo, {});
    if (job.UICamera) job.UICamera->Depth = job.UICameraDepth;
    if (job.CurWatermarkTemp) job.CurWatermarkTemp->SetActive(false);
}

/// Nothing when the picture cannot be encoded; a PNG file is never empty.
std::optional<std::string> EncodedPicture() {
    const std::vector<std::uint8_t> png = s_lastCSTexture->Pixels().EncodePng();
    if (png.empty()) return std::nullopt;
    return std::string(png.begin(), png.end());
}

/// Writes nothing at all when `bytes` gives nothing.
bool TryToWrite(const std::string& path, const std::function<std::optional<std::string>()>& bytes) {
    try {
        // The bytes are produced before the file is touched, so a failed read or encoding leaves
        // an existing file as it was.
        const std::optional<std::string> picture = bytes();
        if (!picture) {
            Log::Error("The picture could not be saved: it could not be encoded for {}", path);
            return false;
        }
        Files::WriteAtomically(path, *picture);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("The picture could not be saved: {}", error.what());
        return false;
    }
}

std::string FreeTimeStampPath(const std::filesystem::path& folder) {
    const std::string stamp = GetSystemYMDHMS();
    std::filesystem::path path = folder / (stamp + ".png");
    std::error_code ignored;
    // The first try has no number: "stamp.png", then "stamp-2.png", "stamp-3.png". If the
    // existence check itself fails, it counts as false and ends the loop.
    for (int copy = 2; exists(path, ignored); ++copy) path = folder / fmt::format("{}-{}.png", stamp, copy);
    return path;
}

}  // namespace

Ref<Texture> CaptureScreen(Camera* camera, bool isTransparent, int cullingMask) {
    // From here on the picture comes from a camera, so saving must encode it and not copy an
    // earlier source file.
    s_lastCSFromFileName.clear();
    const auto fitsScreen = [](const Texture* texture) {
        return texture && texture->Width() == Screen::Width() && texture->Height() == Screen::Height();
    };
    // The target and the texture are tested separately, because a clip replaces the texture with a
    // smaller one and leaves the target at screen size.
    if (!fitsScreen(s_lastCSRender.get())) {
        s_lastCSRender = MakeRef<RenderTexture>(Screen::Width(), Screen::Height(), true);
    }
    if (!fitsScreen(s_lastCSTexture.get())) {
        s_lastCSTexture = MakeRef<Texture>(Image());
        s_lastCSIsTransparent = isTransparent;
    }
    // The camera's mask is changed for this one rendering and put back right after it, so later
    // frames draw the usual layers.
    const LayerMask ownMask = camera->Mask;
    if (cullingMask != kOwnCullingMask) camera->Mask = static_cast<LayerMask>(cullingMask);
    RenderAndRead(*camera);
    camera->Mask = ownMask;
    return s_lastCSTexture;
}

Ref<Texture> CaptureScreen(bool isTransparent, int cullingMask) {
    if (Camera* camera = Camera::Main()) return CaptureScreen(camera, isTransparent, cullingMask);
    Log::Info("ToolUtils CaptureScreen: not found the mainCamera.");
    return nullptr;
}

Ref<Texture> CaptureScreenFromFile(const std::string& fullPath) {
    // Dropping the old picture first makes a failed request or decoding end in null and not in the
    // previous capture.
    ReleaseLastScreenshot();
    s_lastCSFromFileName = fullPath;
    // Any text with "://" is requested as it stands. A plain path is first turned into a link, so
    // both go through the same request.
    const bool isLink = fullPath.find("://") != std::string::npos;
    WebRequest request(isLink ? fullPath : WebRequest::LinkTo(fullPath), kFileTimeLimit);
    if (!request.Wait()) return nullptr;
    const std::vector<std::uint8_t> bytes(request.Body().begin(), request.Body().end());
    if (std::optional<Image> image = Image::DecodePng(bytes)) {
        s_lastCSTexture = MakeRef<Texture>(std::move(*image));
    }
    return s_lastCSTexture;
}

Ref<Texture> ClipCaptureScreenTexture(int x, int y, int w, int h) {
    if (!HasCapture()) return nullptr;
    // Reads the render target and not the texture, so a second clip is again measured in the full
    // capture and not within the first clip. The result is a new texture, and holders of the
    // earlier one keep their picture.
    Image part = s_lastCSRender->Read().Cropped(x, y, w, h);
    part.MakeOpaque();
    s_lastCSIsTransparent = false;
    return s_lastCSTexture = MakeRef<Texture>(std::move(part));
}

Ref<Texture> GetLastScreenshotTexture2D() {
    return s_lastCSTexture;
}

void ReleaseLastScreenshot() {
    s_lastCSRender = nullptr;
    s_lastCSTexture = nullptr;
}

void AppendWatermarkTemplate(SceneNode* watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                             int cameraDepth) {
    // The old job must end before the camera's depth is read below; otherwise its temporary depth
    // would be stored as the one to give back. This happens even when there is no capture and no
    // new job starts.
    EndWatermarkJob();
    if (!HasCapture()) return;
    AppendWatermarkInfo& job = s_watermarkInfo;
    job.NeedAppendWatermark = true;
    job.WaitTime = waitTime;
    job.CurWatermarkTemp = watermarkTemplate;
    job.OnAppendWatermarkOver = std::move(callback);
    job.UICamera = UiRoot::MainCamera();
    // Stores the present depth and sets the temporary one in a single step.
    if (job.UICamera) job.UICameraDepth = std::exchange(job.UICamera->Depth, static_cast<float>(cameraDepth));
    AppendWatermarkBegin(watermarkTemplate);
}

void AppendWatermarkBegin(SceneNode* watermarkTemplate) {
    if (!watermarkTemplate || !HasCapture()) return;
    auto* widget = FindComponent<TextureWidget>(watermarkTemplate, "Texture");
    if (!widget) {
        Log::Error("Error Watermark Template!");
        return;
    }
    const Ref<Texture>& capture = s_lastCSTexture;
    // The widget is sized in UI units so that it covers as many pixels as the capture has. At 0.5
    // units per pixel, 1080 by 1920 pixels become 540 by 960 units.
    const Vector2 size = Pixel2Widget(Vector2(capture->Width(), capture->Height()));
    widget->SetMainTexture(capture);
    widget->SetSize(glm::trunc(size));
    watermarkTemplate->SetActive(true);
}

Ref<Texture> AppendWatermark(SceneNode* watermarkTemplate) {
    const Camera* camera = UiRoot::MainCamera();
    // The template must still be active here, since it is part of what the UI camera draws; it is
    // hidden afterwards. Without a capture or a camera the picture stays unchanged.
    if (HasCapture() && camera) RenderAndRead(*camera);
    if (watermarkTemplate) watermarkTemplate->SetActive(false);
    return s_lastCSTexture;
}

void LateUpdate() {
    AppendWatermarkInfo& job = s_watermarkInfo;
    if (!job.NeedAppendWatermark) return;
    // Even a wait of 0 lasts until a later call: with a delta of 0.016 the first call leaves
    // -0.016 and returns, and the next one finishes the job. While the delta is 0 the job stays
    // pending.
    if (job.WaitTime >= 0) {
        job.WaitTime -= Time::Delta();
        return;
    }
    // Copied because EndWatermarkJob clears the job. The callback runs last, when the shared job
    // is free again, so it may start another one.
    const EventAppendWatermarkOver callback = job.OnAppendWatermarkOver;
    // The camera is gone when the job has outlived its scene.
    const Ref<Texture> picture = job.UICamera ? AppendWatermark(job.CurWatermarkTemp) : s_lastCSTexture;
    EndWatermarkJob();
    if (callback) callback(picture);
}

bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool /*isTransparent*/) {
    if (!s_lastCSFromFileName.empty()) {
        // A picture that came from a file is saved byte for byte, without being decoded and
        // encoded again.
        return TryToWrite(toFileNameFullPath,
                          [] { return std::optional(Files::ReadBytes(s_lastCSFromFileName)); });
    }
    return s_lastCSTexture && TryToWrite(toFileNameFullPath, EncodedPicture);
}

std::optional<std::string> SaveLastScreenshot(bool isTransparent) {
    const std::string path = "screenshot.png";
    return SaveLastScreenshot(path, isTransparent) ? std::optional(path) : std::nullopt;
}

void SaveLastScreenshotToSystemAlbum(std::string_view /*folderName*/) {
    if (SaveLastScreenshot(FreeTimeStampPath(Host::DataFolder()), false)) {
        ShowMessageBox("Success!|The picture that created has been added into your Photos Album!");
    }
}

void SaveScreenshotToApplication(const std::function<void(const std::string&)>& call) {
    const std::string path = FreeTimeStampPath(Host::AssetFolder());
    // The callback runs only after a successful write, so the path it gets names a finished file.
    if (SaveLastScreenshot(path, false) && call) call(path);
}

void iosSaveImageToPhotosAlbum(const std::string& path) {
    Log::Info("{}", path);
    // Encodes the texture even when the picture came from a file, unlike SaveLastScreenshot.
    if (s_lastCSTexture) TryToWrite(path, EncodedPicture);
}

}  // namespace fw::ToolUtils
