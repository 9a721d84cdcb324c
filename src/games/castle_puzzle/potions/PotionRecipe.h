#pragma once

#include <vector>

#include "games/castle_puzzle/PuzzleGame.h"

namespace fw {

class P001GameBox;

/// The potion game: the player chooses a bottle, the pony shows three of the eight potions in its bubble,
/// and the player drags those to the bottle.
///
/// "Part02" holds "CamStart", "FormulaContainer", the shelf "Popup" and the stand "PotionPos". The shelf has
/// a collider that shields its potions "PR_Potion_01" to "PR_Potion_08", each with the particles "Water_01".
/// The stand has "PourPos_0N", "Potion_RightParticle_0N" and "Potion_WrongParticle_0N" for each potion and
/// "RightPos_0N" for each bottle. The interface holds the button "OkBtn".
class PotionRecipe : public PuzzleGame {
public:
    static constexpr int kPotionCount = 8;
    static constexpr int kRecipeLength = 3;

    /// When the scene is made.
    void Wire();
    /// Under the first curtain.
    void Prepare();
    /// Under the second.
    void Begin();

    /// The names of the potions wanted, in the order of the bubble.
    const std::vector<std::string>& Formula() const { return mFormulaList; }

    // A second view of the room, "PopupCamera" over the dimming "PopupMask", which the game does not open.

    void ShowPart02Popup() {}
    void HidePart02Popup(Action callback);
    bool IsPopupOpened() const { return mPopupIsOpened; }

private:
    void InitGameBox();
    void OnItemSelected(DragObject* sender);
    void ShowPotion(DragObject* sender);
    void OnClickOkButton();
    void BringShelf();
    void ResetFormulaTip();

    void WirePotions();
    bool OnPotionTouchBegin(DragObject* sender);
    bool OnPotionTouchEnd(DragObject* sender);
    bool OnPotionGoback(DragObject* sender);
    void OnPotionHolding();
    void MoveToPourPos(DragObject* drag, Action call);
    void Pour(DragObject* drag, Action call);
    void Settle(DragObject* drag);
    void TakeResult(const std::string& potion);
    void PlayPourEffect(bool isTrue, bool isRight);
    /// On, the shelf takes the touches itself, so that no potion can be picked up.
    void SetPotionTouchEnable(bool enable);
    /// From 1; 0 for a potion that is not in the recipe.
    int PlaceInFormula(const std::string& potion) const;

    Handle<P001GameBox> mP001GameBox;
    Handle<SceneNode> OkBtn;
    Handle<SceneNode> PotionPos;
    /// The bottle that stands there, and the one that is growing.
    Handle<SceneNode> PrePotion;
    Handle<SceneNode> CurrPotion;
    bool mIsBottleConfirmed = false;

    Handle<SceneNode> mPotionRoot;
    Handle<SceneNode> mFormulaContainer;
    std::vector<std::string> mFormulaList;
    std::vector<std::string> mFormulaCompleteList;

    // Of the potion that is held or poured.

    Handle<DragObject> mTouchingDrag;
    /// A world position and local Euler angles.
    Vector3 startPos;
    Vector3 startRot;
    Handle<SceneNode> mPotionRight;
    Handle<SceneNode> mPotionWrong;

    Handle<Camera> mPopupCamera;
    Handle<SceneNode> mPopupMask;
    bool mPopupIsOpened = false;
};

}  // namespace fw
