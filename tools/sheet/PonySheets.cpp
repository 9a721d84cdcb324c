/*
 * Registers the sheets of ponies, their clips, their dresses and the icons for both. Each recipe
 * walks a table or the model's own list of clips, so new entries need no change here, and the
 * cells that show a model get it from AddPony, already turned.
 */
#include "content/ponies/Ponies.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Atlas.h"
#include "tables/DressupTemplate.h"
#include "tables/PlayerTemplate.h"
#include "tools/sheet/Sheet.h"

namespace fw {
namespace {

/// Facing the light, as a pony does when it looks at the player.
SceneNode* AddPony(SceneNode& parent, int key = 1001) {
    SceneNode* pony = content::AddPonyModel(&parent, key);
    pony->SetLocalEuler({0, 180, 0});
    return pony;
}

const NamedSheet kPonies("ponies", [](Sheet& sheet) {
    // Table keys are text, while the model wants a number.
    for (const PlayerTemplate& pony : PlayerTemplate::Dic())
        sheet.Add(pony.key, [&](SceneNode& parent) { AddPony(parent, std::stoi(pony.key)); });
});

const NamedSheet kClips("pony-clips", [](Sheet& sheet) {
    // This pony serves only to read the clip names. They are copied, and it is destroyed at once
    // so that it does not stand in the scene while the cells are made.
    SceneNode* pony = content::AddPonyModel(nullptr, 1001);
    const std::vector<std::string> clips = pony->Get<ClipPlayer>()->ClipNames();
    pony->DestroyNow();
    for (const std::string& clip : clips) {
        // Set anew before each Add, which replaces a clip asked for on the command line.
        sheet.Options.Clip = clip;
        sheet.Add(clip, [](SceneNode& parent) { AddPony(parent); });
    }
});

/// Each dress worn, with the legwear that goes with it.
const NamedSheet kDresses("dresses", [](Sheet& sheet) {
    constexpr int kClothesToLegwear = 12000;
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        // The icon's name is also the cell's label; a row whose icon is not in the atlas gets no
        // cell.
        if (!Atlas::Default()->Find(dress.Icon)) continue;
        sheet.Add(dress.Icon, [&](SceneNode& parent) {
            SceneNode* pony = AddPony(parent);
            content::DressPonyModel(*pony, dress);
            // Legwear is found by key arithmetic: clothes with key 20001, say, would go with
            // 32001. Each Clothes row needs such a partner, because the result is dereferenced at
            // once.
            if (dress.Type == LocationDressUp::Clothes)
                content::DressPonyModel(*pony,
                                        *DressupTemplate::Tem(std::stoi(dress.key) + kClothesToLegwear));
        });
    }
});

const NamedSheet kIcons("dress-icons", [](Sheet& sheet) {
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        if (Atlas::Default()->Find(dress.Icon)) sheet.AddSprite(dress.Icon);
    }
    for (const PlayerTemplate& pony : PlayerTemplate::Dic())
        sheet.AddSprite(content::PonyPortraitSprite(std::stoi(pony.key)));
});

}  // namespace
}  // namespace fw
