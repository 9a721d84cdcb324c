/*
 * Dresses a pony and colours what it wears. A dress is either a node already inside the model or a
 * template instance hung under an anchor, and both are hidden and shown again rather than
 * destroyed. InitWardrobe gathers the nodes and puts on the saved dresses; PutonDress then swaps
 * one place at a time, saves the choice in GameManager and brings back its hue. ShowDressNode
 * collects the materials by dress key in mAllDressesMatrials, and SetDressHueIndex colours that
 * list, so a dress has to be shown before it can be tinted.
 */
#include "core/progress/GameManager.h"
#include "core/utils/Hues.h"
#include "core/utils/Nodes.h"
#include "engine/render/MeshRenderer.h"
#include "ponies/Player.h"
#include "tables/DefaultDressupTemplate.h"
#include "tables/DressColorTemplate.h"
#include "tables/DressupTemplate.h"

namespace fw {
namespace {

using enum LocationDressUp;

constexpr std::string_view kHueFactor = "_HueFactor";
constexpr float kTinted = 1;
constexpr float kUntinted = -1;

// Shoes appear four times, so one pair of keys and names yields an instance for each foot anchor
// found.
constexpr std::pair<LocationDressUp, std::string_view> kAnchors[] = {
    {Hat, "location_Hat"},        {Anklets, "location_anklets"}, {Wings, "location_wings"},
    {Shoes, "location_shoes_01"}, {Shoes, "location_shoes_02"},  {Shoes, "location_shoes_03"},
    {Shoes, "location_shoes_04"},
};

bool IsInMesh(LocationDressUp location) {
    return location == Clothes || location == Face || location == Hair || location == Leg;
}

bool CanBeTinted(int dressKey) {
    const DressupTemplate* dress = DressupTemplate::Tem(dressKey);
    return dress && dress->IsNeedShowColorBox;
}

// Unknown indices fall back to 0. SetDressHueIndex reads the row it gets without a check, so the
// colour table must have a row 0.
int ValidHueIndex(int hueIndex) {
    return DressColorTemplate::Tem(hueIndex) ? hueIndex : 0;
}

/// The instance of that template under the adjust node, made on first use.
SceneNode* InstanceUnder(SceneNode& adjust, std::string_view path) {
    // A path "A/B/Cap" looks for a child "Cap"; with no slash, npos + 1 wraps to 0 and the whole
    // path is the name. Reuse depends on the instance bearing its template's name.
    SceneNode* instance = adjust.FindChild(path.substr(path.rfind('/') + 1));
    return instance ? instance : ToolUtils::InstantiateNodeTemplate(path, &adjust, true);
}

}  // namespace

void Player::InitWardrobe() {
    for (const auto& [location, name] : kAnchors) {
        if (SceneNode* anchor = Node()->FindDescendant(name)) mBindLocations[location].emplace_back(anchor);
    }
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        if (!IsInMesh(dress.Type)) continue;
        if (SceneNode* part = Node()->FindDescendant(dress.ResName)) {
            mInMeshDresses[dress.Type].emplace_back(part);
        }
    }
    // With nothing recorded as worn, PutonDress can't return early, so even a default dress gets
    // loaded. Both node lists must be filled by now, since RemoveDress and LoadDress walk them.
    mCurrentDresses.clear();
    for (int place = static_cast<int>(Clothes); place < static_cast<int>(Count); ++place) {
        const auto location = static_cast<LocationDressUp>(place);
        PutonDress(location, GameManager::Instance().QueryDress(mKey, location));
    }
}

void Player::PutonDress(LocationDressUp location, int dressKey) {
    const DressupTemplate* dress = DressupTemplate::Tem(dressKey);
    // A key without a row, or one of another place, becomes the default. Past this line any other
    // key has a valid row, which is why dress is read below without a check.
    if (!dress || dress->Type != location) dressKey = kDefaultDress;
    const auto worn = mCurrentDresses.find(location);
    if (worn != mCurrentDresses.end() && worn->second == dressKey) return;

    RemoveDress(location);
    if (dressKey != kDefaultDress) {
        // The default key stands for the pony's own look at this place; if the pony has no such
        // row, the place stays bare.
        LoadDress(location, dressKey, dress->ResName, dress->LocationAdjust);
    } else if (const auto* own = DefaultDressupTemplate::Tem(mKey, location)) {
        LoadDress(location, dressKey, own->ResName, own->LocationAdjust);
    }
    GameManager::Instance().SetDress(mKey, location, dressKey);
    // Has to come before the hue is set, because both hue methods find the dress through
    // mCurrentDresses.
    mCurrentDresses[location] = dressKey;
    SetDressHueIndex(location, QueryDressHueIndex(location));
}

int Player::QueryDress(LocationDressUp location) const {
    const auto worn = mCurrentDresses.find(location);
    return worn == mCurrentDresses.end() ? kDefaultDress : worn->second;
}

int Player::QueryDressHueIndex(LocationDressUp location) const {
    // Hues are saved by pony and dress, not by place, so a dress gets its old colour back when it
    // is worn again.
    return ValidHueIndex(GameManager::Instance().QueryDressHueIndex(mKey, QueryDress(location)));
}

void Player::SetDressHueIndex(LocationDressUp location, int hueIndex) {
    const int dressKey = QueryDress(location);
    if (!CanBeTinted(dressKey)) return;
    hueIndex = ValidHueIndex(hueIndex);
    const int hue = DressColorTemplate::Tem(hueIndex)->HUE;
    for (Material* material : mAllDressesMatrials[dressKey]) {
        if (!material) continue;
        // A negative HUE means no tint: white, with the factor at -1.
        material->SetMainColor(hue < 0 ? kWhite : ToolUtils::Hue2RGB(hue, 1));
        material->SetFloat(kHueFactor, hue < 0 ? kUntinted : kTinted);
    }
    GameManager::Instance().SetDressHueIndex(mKey, dressKey, hueIndex);
}

void Player::RemoveDress(LocationDressUp location) {
    // Hides all that could be shown at this place, not just the worn dress, so no record of the
    // previous nodes is needed.
    for (SceneNode* part : mInMeshDresses[location]) part->SetActive(false);
    for (const SceneNode* anchor : mBindLocations[location]) {
        for (const SceneNode* adjust : anchor->Children()) {
            for (SceneNode* instance : adjust->Children()) instance->SetActive(false);
        }
    }
}

void Player::LoadDress(LocationDressUp location, int dressKey, const std::string& resName,
                       const std::string& locationAdjust) {
    if (resName.empty()) return;
    if (IsInMesh(location)) {
        SceneNode* part = Node()->FindDescendant(resName);
        part ? ShowDressNode(*part, dressKey) : Resources::ReportMissing(Node()->Name() + "/" + resName);
    }
    // For places inside the mesh this list is empty, as kAnchors names none of them.
    for (const SceneNode* anchor : mBindLocations[location]) {
        SceneNode* adjust = anchor->FindChild(locationAdjust);
        if (!adjust) Resources::ReportMissing(anchor->Name() + "/" + locationAdjust);
        SceneNode* instance = adjust ? InstanceUnder(*adjust, resName) : nullptr;
        if (!instance) continue;
        ShowDressNode(*instance, dressKey);
        if (location == Wings) {
            // Must follow ShowDressNode, which makes the instance active.
            mCurrentWings = instance->GetOrAdd<Entity>();
            UpdateWings();
            GameManager::Instance().mCurrentWings = mCurrentWings;
        }
    }
}

void Player::ShowDressNode(SceneNode& node, int dressKey) {
    node.SetActive(true);
    auto* renderer = node.Get<MeshRenderer>();
    Material* material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) return;
    // A default dress shares its node with one of the catalogue, which may have left a tint on it.
    if (material->NamedFloat(kHueFactor) == kTinted) material->SetMainColor(kWhite);
    // Begins untinted; PutonDress applies the saved hue once loading is done.
    material->SetFloat(kHueFactor, kUntinted);
    if (!CanBeTinted(dressKey)) return;
    auto& materials = mAllDressesMatrials[dressKey];
    // The same node is shown again each time its dress returns, so a material already listed is
    // not added twice.
    if (std::ranges::find(materials, material, &Handle<Material>::Get) == materials.end()) {
        materials.emplace_back(material);
    }
}

}  // namespace fw
