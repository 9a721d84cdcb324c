#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace fw {

class Camera;
class SceneNode;
class Texture;

/// Snapshots. One shared picture serves them all: a capture at the same screen size draws into the texture
/// that the last one gave out.
namespace ToolUtils {

using EventAppendWatermarkOver = std::function<void(const Ref<Texture>&)>;

/// For `cullingMask`: the camera's own layers.
inline constexpr int kOwnCullingMask = -1;

Ref<Texture> CaptureScreen(Camera* camera, bool isTransparent, int cullingMask);
/// With the main camera; null without one.
Ref<Texture> CaptureScreen(bool isTransparent, int cullingMask);
/// Takes a PNG file or a link to one as the picture. Blocks for up to 3 s; null on a failure.
Ref<Texture> CaptureScreenFromFile(const std::string& fullPath);
/// Makes a rectangle of the last capture (pixels from the bottom left) the picture; null before any.
Ref<Texture> ClipCaptureScreenTexture(int x, int y, int w, int h);
/// Null when there is none.
Ref<Texture> GetLastScreenshotTexture2D();
void ReleaseLastScreenshot();

/// Shows the capture in the template's descendant "Texture" and, `waitTime` game seconds later, reads the
/// interface's picture back into it. Meanwhile the UI camera has `cameraDepth`, which can keep the template
/// off the screen. A pending job is replaced and its callback dropped.
void AppendWatermarkTemplate(SceneNode* watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                             int cameraDepth);
/// The two halves of that, without the wait.
void AppendWatermarkBegin(SceneNode* watermarkTemplate);
Ref<Texture> AppendWatermark(SceneNode* watermarkTemplate);
/// Advances the watermark job; the application calls it once a frame.
void LateUpdate();

// Pictures are saved as PNG, whole or not at all. A failure is logged as an error.

/// Overwrites the file. False when there is no picture or it could not be written.
bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent);
/// As "screenshot.png" in the working folder; gives that name when it was saved.
std::optional<std::string> SaveLastScreenshot(bool isTransparent);
/// Into the data folder, named by the time, with "-2", "-3" and so on within one second.
void SaveLastScreenshotToSystemAlbum(std::string_view folderName);
/// The same into the asset folder; `call` gets the path.
void SaveScreenshotToApplication(const std::function<void(const std::string&)>& call);
void iosSaveImageToPhotosAlbum(const std::string& path);

}  // namespace ToolUtils
}  // namespace fw
