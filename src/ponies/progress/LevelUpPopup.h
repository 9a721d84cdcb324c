#pragma once

#include <optional>

#include "core/basics/Callbacks.h"
#include "core/progress/PendingGems.h"
#include "ponies/progress/LevelGift.h"
#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

class Entity;
class ParticleSystem;

/// Celebrates a new level. It waits for a touch, opens its gift box and closes 3 s later, handing the gift
/// to a callback. If its scene ends before that, a gift of gems is credited all the same.
///
/// The template "UI/Game/NodeTemplates/Main/LevelUpPopup" holds the Label "LevelNum", the placeholder
/// "PonyPos", "Box" (a ClipPlayer with "Open"; it grows to scale 350), the DragObject "TouchBoard", a
/// ParticleSystem on "Star_04", and two widgets that rise to (0, 40, -5): "Gift_coin" with the Label
/// "CoinNum", and "Gift_dress" with the Sprites "IconPos" and "IconPos_Building".
class LevelUpPopup : public PopupBoxBase {
public:
    /// `onGemGet` must pay the gems it is given, as GameManager::AddGem does. `onGetItemGif` is told true for
    /// a building and false for a dress. Null when the template is missing.
    static LevelUpPopup* Popup(int pony, int level, ED_Void_I onGemGet, ED_Void_B onGetItemGif);

    int PonyKey = 0;
    int Level = 0;

protected:
    void SuperStart() override;
    void OnShowedOver() override;

private:
    void ShowPony();
    void OpenBox();
    void RevealGift();
    void Close();

    ED_Void_I OnGemGet;
    ED_Void_B OnGetItemGif;
    LevelGift mGift;
    std::optional<PendingGems> mGems;
    Handle<Entity> mBox;
    Handle<Widget> mDressGiftRoot;
    Handle<Widget> mGemGiftRoot;
    Handle<ParticleSystem> mItemEffect;
};

}  // namespace fw
