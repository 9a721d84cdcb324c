/*
 * Registers a model template and a portrait for each pony, besides the clips, wardrobe and icons,
 * and dresses models made from those templates. Dresses come in two kinds, and Wear handles both:
 * some are instantiated at anchors, others are nodes already in the model that are switched on or
 * off.
 */
#include "content/ponies/Ponies.h"

#include "content/dresses/DressIcons.h"
#include "content/dresses/Wardrobe.h"
#include "content/kit/Icons.h"
#include "content/ponies/Template.h"
#include "content/ponies/clips/Clips.h"
#include "core/GameLayers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "tables/DefaultDressupTemplate.h"
#include "tables/DressupTemplate.h"
#include "tables/PlayerTemplate.h"

namespace fw::content {
namespace {

constexpr int kKeyBeforeFirst = 1000;

void Wear(SceneNode& model, LocationDressUp place, const std::string& resource, const std::string& adjust) {
    for (SceneNode* anchor : pony::AnchorsOf(model, place)) {
        // Only nodes with a renderer go. The empty adjustment nodes under the anchor stay, and the
        // next line finds its parent among them. An empty resource just takes off what was worn.
        for (MeshRenderer* worn : anchor->GetAllInChildren<MeshRenderer>()) worn->Node()->DestroyNow();
        if (!resource.empty()) Resources::Instantiate(resource, anchor->FindChild(adjust));
    }
    if (!IsPartOfModel(place)) return;
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        // Switches on the dress with this name and switches off the others of the same place, so
        // two never show together.
        if (dress.Type == place) model.FindDescendant(dress.ResName)->SetActive(dress.ResName == resource);
    }
}

}  // namespace

void RegisterPonies() {
    pony::RegisterClips();
    RegisterWardrobe();
    RegisterDressIcons();
    for (int number = 1; number <= pony::kPonyCount; ++number) {
        const int key = kKeyBeforeFirst + number;
        // The callbacks capture the number by value, since they can run after the loop has ended.
        Resources::RegisterTemplate(PlayerTemplate::Tem(key)->NodeTemplatePathName,
                                    [number](SceneNode& root) {
                                        root.SetLayer(kCharLayer);
                                        pony::BuildPony(root, pony::BreedOf(number));
                                    });
        // The view turns with the mane: a parting of 1 gives a yaw of -20, and -1 gives 20.
        kit::RegisterIcon(PonyPortraitSprite(key), {128, 128},
                          [number](SceneNode& parent) { AddBust(parent, pony::BreedOf(number)); },
                          {.Yaw = -20 * pony::BreedOf(number).Parting, .Pitch = 4});
    }
}

std::string PonyPortraitSprite(int key) {
    return "Portrait_" + std::to_string(key);
}

SceneNode* AddPonyModel(SceneNode* parent, int key) {
    SceneNode* model = Resources::Instantiate(PlayerTemplate::Tem(key)->NodeTemplatePathName, parent);
    // Hat and wings hang on anchors and must be put on here. Dresses that are part of the model
    // were already set to the pony's defaults when it was built.
    for (LocationDressUp place : {LocationDressUp::Hat, LocationDressUp::Wings}) {
        const DefaultDressupTemplate& usual = *DefaultDressupTemplate::Tem(key, static_cast<int>(place));
        Wear(*model, place, usual.ResName, usual.LocationAdjust);
    }
    return model;
}

void DressPonyModel(SceneNode& pony, const DressupTemplate& dress) {
    Wear(pony, dress.Type, dress.ResName, dress.LocationAdjust);
}

}  // namespace fw::content
