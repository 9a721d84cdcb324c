/*
 * Puts the selected pony in the scene and joins it to the dress chest, whose first reported change
 * alters the back button.
 */
#include "ponies/dress_up/DressUpScene.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/ui/Button.h"
#include "ponies/dress_up/P004DressChest.h"
#include "ponies/dress_up/P004Pony.h"

namespace fw {

void DressUpScene::SuperStart() {
    PMiniGame::SuperStart();
    P004Pony* pony = P004Pony::Replace(SceneNode::Find("PonyRoot"));
    P004DressChest* chest = pony ? P004DressChest::Generate() : nullptr;
    if (!chest) return;
    // The chest's Start already asks this pony what it wears, so the pony must be set before Start
    // runs.
    chest->TargetPony = pony;
    chest->DressupMinInterval = DressupMinInterval;
    chest->OnDressDone.Add(this, [this] { OnDressDone(); });
}

void DressUpScene::OnDressDone() {
    constexpr float kEffectSeconds = 2;
    // Later changes stop here, so the particles show once.
    if (std::exchange(mIsOkBtnShowd, true)) return;
    auto* back = ToolUtils::FindComponent<Button>(mGameMenu, "Goback");
    back->SetNormalSprite("Btn_Ok");
    Common::ShowParticles("ChangeOkButton", back->Node(), kEffectSeconds);
}

}  // namespace fw
