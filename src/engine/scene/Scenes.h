#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace fw {

/// The progress of a load in the background.
struct SceneLoad {
    bool IsDone = false;
};

/// Scenes by name. Loads happen at the start of a frame, never inside the call that asks for them.
namespace Scenes {

/// `recipe` creates the scene's nodes; they wake when it returns. `heavyAssets` are resource paths that a
/// background load builds ahead, one each frame, so that the screen keeps moving.
void Register(std::string name, Action recipe, std::vector<std::string> heavyAssets = {});
bool Exists(std::string_view name);
std::vector<std::string> Names();

/// Replaces all nodes but those kept across scenes. An unknown name logs an error and changes nothing.
void Load(std::string_view name);
/// Adds a scene's nodes to those already there.
void LoadAdditive(std::string_view name);
/// Like Load, spread over several frames. A load of an unknown name is done at once.
Ref<SceneLoad> LoadInBackground(std::string_view name);

/// The scene last loaded in place of another; empty before the first.
const std::string& Current();

/// Raised between the end of one scene and the building of the next.
Event<void()>& OnCleared();
/// Raised with the scene's name once it has woken.
Event<void(const std::string&)>& OnLoaded();

/// For the frame loop.
void RunPendingLoads();
void CancelPendingLoads();

}  // namespace Scenes
}  // namespace fw
