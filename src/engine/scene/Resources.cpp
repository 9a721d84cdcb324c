/*
 * Keeps recipes by path and makes assets from them on demand. LoadAsset finds the recipe and
 * Obtain runs it, unless an earlier result is still stored; SharedAsset does the same with a
 * recipe passed by the caller. Both stores hold a reference to what they made, which ReleaseUnused
 * drops once it is the last one.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/platform/Log.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

ByPath<Resources::Recipe> gRecipes;
ByPath<Ref<Asset>> gLoaded;
/// Apart from the paths, so that a registered recipe may share something under its own path.
ByPath<Ref<Asset>> gShared;
std::vector<std::string> gMissing;

// A null result is not stored, so the next request runs the recipe again. The asset is stored only
// after `make` returns, so a registered recipe that loads its own path would recurse without end.
Ref<Asset> Obtain(ByPath<Ref<Asset>>& made, std::string_view key, const Resources::Recipe& make) {
    if (const auto found = made.find(key); found != made.end()) return found->second;
    Ref<Asset> asset = make();
    if (!asset) return nullptr;
    // "props/crate" gives "crate". Without a slash, rfind returns npos, which wraps to 0 when 1 is
    // added, and the whole key is the name.
    if (asset->Name.empty()) asset->Name = key.substr(key.rfind('/') + 1);
    return made[std::string(key)] = asset;
}

}  // namespace

SceneNode* NodeTemplate::Instantiate(SceneNode* parent) const {
    const BuildScope whole;
    SceneNode* root = SceneNode::Create(Name, parent);
    mRecipe(*root);
    return root;
}

void Resources::Register(std::string path, Recipe recipe) {
    // The next load must use the new recipe; holders of the old asset keep it.
    gLoaded.erase(path);
    gRecipes[std::move(path)] = std::move(recipe);
}

void Resources::RegisterTemplate(std::string path, NodeTemplate::Recipe recipe) {
    Register(std::move(path), [recipe = std::move(recipe)] { return MakeRef<NodeTemplate>(recipe); });
}

bool Resources::Exists(std::string_view path) {
    return gRecipes.contains(path);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "ui" from matching "ui2/icon". Sorted keys put all matches in one run from
    // lower_bound on.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    for (auto entry = gRecipes.lower_bound(prefix);
         entry != gRecipes.end() && entry->first.starts_with(prefix); ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}

Ref<Asset> Resources::LoadAsset(std::string_view path) {
    const auto recipe = gRecipes.find(path);
    Ref<Asset> asset = recipe == gRecipes.end() ? nullptr : Obtain(gLoaded, path, recipe->second);
    if (!asset) ReportMissing(path);
    return asset;
}

SceneNode* Resources::Instantiate(std::string_view path, SceneNode* parent) {
    const Ref<NodeTemplate> recipe = Load<NodeTemplate>(path);
    return recipe ? recipe->Instantiate(parent) : nullptr;
}

Ref<Asset> Resources::SharedAsset(std::string_view key, const Recipe& make) {
    return Obtain(gShared, key, make);
}

void Resources::ReleaseUnused() {
    // Releasing a material may free its texture in turn.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // The sum, unlike ||, sweeps both stores on every pass. Assets that hold references to each
    // other are never released.
    while (std::erase_if(gLoaded, isUnused) + std::erase_if(gShared, isUnused) > 0) {
    }
}

int Resources::LoadedCount() {
    return static_cast<int>(gLoaded.size() + gShared.size());
}

void Resources::ReportMissing(std::string_view path) {
    if (std::ranges::find(gMissing, path) != gMissing.end()) return;
    gMissing.emplace_back(path);
    Log::Error("Missing asset: {}", path);
}

const std::vector<std::string>& Resources::Missing() {
    return gMissing;
}

}  // namespace fw
