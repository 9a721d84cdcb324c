#pragma once

#include "core/basics/Callbacks.h"
#include "ponies/progress/LevelGift.h"
#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

class Entity;
class ParticleSystem;

/// Celebrates a new level. It waits for a touch, opens its gift box and closes 3 s later, handing the gifts
/// to callbacks. It only shows them: they were paid with the experience that reached the level, so a popup
/// that never closes loses nothing and one that closes pays nothing twice.
///
/// The template "UI/Game/NodeTemplates/Main/LevelUpPopup" holds the Label "LevelNum", the placeholder
/// "PonyPos", "Box" (a ClipPlayer with "Open"; it grows to scale 350), the DragObject "TouchBoard", a
/// ParticleSystem on "Star_04", and two widgets that rise to (0, 40, -5): "Gift_coin" with the Label
/// "CoinNum", and "Gift_dress" with the Sprites "IconPos" and "IconPos_Building".
class LevelUpPopup : public PopupBoxBase {
public:
    /// `paid` holds the gifts of every level up to `level`; the box shows the last one, or all the gems.
    /// `onGemGet` is given those gems to show, as GameManager::ShowPaidGems does. `onGetItemGif` is told true
    /// when a building was among the gifts and false for dresses alone. Null when the template is missing,
    /// and the callbacks are then called at once.
    static LevelUpPopup* Popup(int pony, int level, const LevelGifts& paid, ED_Void_I onGemGet,
                               ED_Void_B onGetItemGif);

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
    LevelGifts mPaid;
    Handle<Entity> mBox;
    Handle<Widget> mDressGiftRoot;
    Handle<Widget> mGemGiftRoot;
    Handle<ParticleSystem> mItemEffect;
};

}  // namespace fw
