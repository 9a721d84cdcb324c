#pragma once

#include "core/pages/PBase.h"

namespace fw {

/// The controller of the hub and of the small games: it has the game menu and the way back to the hub.
class PMiniGame : public PBase {
public:
    /// Marks the controller's node once play has begun.
    class GameController : public Component {};

    static inline Event<void()> OnClickPauseCall;

    /// Leaves the rewards with GameManager for the hub to pay. After `delay` seconds (and the gem chest,
    /// with `needShowGift`) it marks the game completed and goes to the hub.
    virtual void CompleteGame(float delay, int expRewards, int gemRewards, bool needShowGift);

    /// Pop a button in or out. Its collider is off until it has fully arrived.
    static void ShowBtn(SceneNode* btn);
    static void HideBtn(SceneNode* btn);

    /// Back to the hub, without rewards or completion.
    void OnClickGoback() override;

    /// The scene's nodes "Art" and "UI Root".
    Handle<SceneNode> Art;
    Handle<SceneNode> UIRoot;

protected:
    void SuperAwake() override;
    void OnFinishLoading() override;
    void AutoInitLeftTopButton() override { CreateGameMenu(kGameMenuTemplate); }

private:
    void OnExcCompleteGame();

    bool mIsNeedShowGemGift = false;
};

}  // namespace fw
