/*
 * Scene loads are queued by name and carried out later by RunPendingLoads, so the call that asks
 * never tears down the scene it runs in. A background load goes through the queue repeatedly, one
 * heavy asset a call, before it is built like the others. Registered scenes are never removed,
 * which is why queued names can be looked up without another check.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace fw::Scenes {
namespace {

struct Definition {
    Action Recipe;
    std::vector<std::string> HeavyAssets;
};

struct Request {
    std::string Name;
    bool Additive = false;
    /// Set for a load in the background, which holds what it has built so far.
    Ref<SceneLoad> Progress;
    std::vector<Ref<Asset>> Built;
};

std::map<std::string, Definition, std::less<>> gScenes;
std::vector<Request> gRequests;
std::string gCurrent;

bool Ask(Request request) {
    if (!Exists(request.Name)) {
        Log::Error("There is no scene named \"{}\".", request.Name);
        return false;
    }
    gRequests.push_back(std::move(request));
    return true;
}

void Build(const Request& request) {
    if (!request.Additive) {
        LifeCycle::DestroyScene(false);
        // Set before OnCleared is raised, so its listeners already see the new name and a scene
        // time of zero.
        gCurrent = request.Name;
        Time::MarkSceneLoad();
        OnCleared().Raise();
    }
    {
        // The block ends this scope before the save and before OnLoaded, whose listeners count on
        // nodes that have woken.
        const BuildScope whole;
        Guarded(gScenes.at(request.Name).Recipe);
    }
    Preferences::Save();
    Log::Info("Scene loaded: {}", request.Name);
    if (request.Progress) request.Progress->IsDone = true;
    OnLoaded().Raise(request.Name);
}

}  // namespace

void Register(std::string name, Action recipe, std::vector<std::string> heavyAssets) {
    gScenes[std::move(name)] = {std::move(recipe), std::move(heavyAssets)};
}

bool Exists(std::string_view name) {
    return gScenes.contains(name);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, definition] : gScenes) names.push_back(name);
    return names;
}

void Load(std::string_view name) {
    Ask({.Name = std::string(name)});
}

void LoadAdditive(std::string_view name) {
    Ask({.Name = std::string(name), .Additive = true});
}

Ref<SceneLoad> LoadInBackground(std::string_view name) {
    auto progress = MakeRef<SceneLoad>();
    progress->IsDone = !Ask({.Name = std::string(name), .Progress = progress});
    return progress;
}

const std::string& Current() {
    return gCurrent;
}

Event<void()>& OnCleared() {
    static Event<void()> event;
    return event;
}

Event<void(const std::string&)>& OnLoaded() {
    static Event<void(const std::string&)> event;
    return event;
}

void RunPendingLoads() {
    // The queue is emptied first: a load asked for by a recipe or a listener, or a request put
    // back below, waits for the next call.
    for (Request& request : std::exchange(gRequests, {})) {
        const auto& heavy = gScenes.at(request.Name).HeavyAssets;
        // With two heavy assets, the first two calls build one each (sizes 0 and 1 are below 2)
        // and the third runs the recipe.
        if (request.Progress && request.Built.size() < heavy.size()) {
            request.Built.push_back(Resources::LoadAsset(heavy[request.Built.size()]));
            gRequests.push_back(std::move(request));
        } else {
            Build(request);
        }
    }
}

void CancelPendingLoads() {
    gRequests.clear();
}

}  // namespace fw::Scenes
