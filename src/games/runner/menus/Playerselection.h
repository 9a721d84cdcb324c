#pragma once

#include <vector>

#include "games/runner/menus/MenuPanels.h"

namespace fw {

class Label;

/// The character carousel, on its panel: a camera slides along the row of characters.
class Playerselection : public MenuComponent {
public:
    static inline int PlayerIndex = 0;

    Handle<SceneNode> buyButton;
    Handle<SceneNode> playButton;
    Handle<Label> playOrBuy;
    Handle<Label> playerDescriptionText;
    Handle<Label> PlayerNameText;
    Handle<Label> PlayerPriceDisplayText;

    std::vector<Handle<SceneNode>> PlayerMeshObjs;
    Handle<SceneNode> playerCamera;
    /// The camera's local position for each character.
    std::vector<Vector3> targetPlayerCamPositions;
    /// Units a second.
    float playerCamSpeed = 10;
    /// Pixels.
    float Swipedistance = 20;

    /// "Select", "Levels", "Previous", "Next", "Buy" or "Back".
    void OnButtonClick(std::string_view ButtonName);
    /// Both do nothing too soon after the last step.
    void showNextPlayer();
    void showPreviousPlayer();
    void showcarINFO() const;
    /// Opens the buy popup, or the panel that says that the coins are too few.
    void purchasePlayer() const;

private:
    void Awake() override { PlayerIndex = 0; }
    void OnEnable() override { showcarINFO(); }
    void Start() override;
    void Update() override;
    /// The release of a tap that closes the panel is never seen here.
    void OnDisable() override { touchStarted = false; }

    void FollowSwipe();
    void StepTo(int index);

    Vector2 startMousePosition;
    bool touchStarted = false;
    double lastSwipeTime = -1;
};

/// Asks before a character is bought.
class buyPopUP : public MenuComponent {
public:
    /// Set by the carousel.
    static inline int PlayerCost = 0;

    Handle<SceneNode> SelectBtn;
    Handle<SceneNode> BuyBtn;

    /// "YES" or "NO".
    void OnButtonClick(std::string_view ButtonName) const;

private:
    /// Takes Escape late, so that MainMenuScreens has seen the popup open and left the key alone.
    void LateUpdate() override;
};

}  // namespace fw
