#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace fw {

class SceneNode;

/// What the resource store holds: meshes, textures, materials, clips, node templates.
class Asset : public Object {
public:
    /// The last part of its path, unless its maker named it.
    std::string Name;
};

/// A recipe for a subtree, run anew for each instance. Heavy parts (meshes, textures, clips) belong in the
/// store, where instances share them.
class NodeTemplate : public Asset {
public:
    using Recipe = std::function<void(SceneNode& root)>;

    explicit NodeTemplate(Recipe recipe) : mRecipe(std::move(recipe)) {}

    /// Builds an instance, named like the template, and then wakes it. The transform that the recipe gives
    /// the root is local to `parent`, whose layer the root starts with.
    SceneNode* Instantiate(SceneNode* parent = nullptr) const;

private:
    Recipe mRecipe;
};

/// Assets by path. Each is made from its recipe on first use and kept until ReleaseUnused finds that
/// nothing else refers to it.
namespace Resources {

using Recipe = std::function<Ref<Asset>()>;

/// A later recipe for a path replaces the earlier one.
void Register(std::string path, Recipe recipe);
void RegisterTemplate(std::string path, NodeTemplate::Recipe recipe);

bool Exists(std::string_view path);
/// The registered paths at any depth below `folder`, sorted; all of them for an empty one.
std::vector<std::string> List(std::string_view folder = {});

/// Null for an unknown path, which is reported as missing.
Ref<Asset> LoadAsset(std::string_view path);

/// Null, too, when the path holds another kind of asset.
template <class T>
Ref<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : List(folder)) {
        if (Ref<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
}

/// An instance of the template at `path`, or null.
SceneNode* Instantiate(std::string_view path, SceneNode* parent = nullptr);

/// For recipes: an unregistered asset that is made once under `key` and released like any other.
Ref<Asset> SharedAsset(std::string_view key, const Recipe& make);

template <class T>
Ref<T> Shared(std::string_view key, const Recipe& make) {
    return std::dynamic_pointer_cast<T>(SharedAsset(key, make));
}

void ReleaseUnused();
int LoadedCount();

/// Logs "Missing asset: PATH", once for each path.
void ReportMissing(std::string_view path);
const std::vector<std::string>& Missing();

}  // namespace Resources
}  // namespace fw
