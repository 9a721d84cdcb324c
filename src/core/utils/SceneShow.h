#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace fw {

class ScreenFade;
class Texture;

/// Changing the scene under a ScreenFade. A request made while one is under way is ignored. With
/// `releaseScene` the change goes through the loading scene, which frees the old scene first.
namespace ToolUtils {

void ShowScene(const std::string& sceneName, float time, float waitTime, bool releaseScene);
void ShowScene(const std::string& sceneName, const Color& loadingColor, float time, float waitTime,
               bool releaseScene);
void ShowScene(const std::string& sceneName, Ref<Texture> loadingTexture, float time, float waitTime,
               bool releaseScene);
/// Does nothing when there is no texture at that path.
void ShowScene(const std::string& sceneName, std::string_view loadingTexture, float time, float waitTime,
               bool releaseScene);
void ShowScene(const std::string& sceneName, float time, float waitTime, const Color& loadingColor,
               Ref<Texture> loadingTexture, float rotationZ, bool additive, bool releaseScene);

/// Takes that cover away; null stands for the one of the show under way.
void HideSceneLoading(ScreenFade* fade = nullptr);

}  // namespace ToolUtils
}  // namespace fw
