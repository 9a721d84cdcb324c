/*
 * Lets the player step through the characters, pick one or buy one. Buttons and swipes end in the
 * same rate-limited step, which sets the shared index; the labels are redrawn from it at once,
 * while the camera glides after it frame by frame. For a purchase the carousel checks the balance
 * and leaves the price for the popup, which on "YES" marks the character at that index as bought
 * and charges that price.
 */
#include "games/runner/menus/Playerselection.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/menus/LoadingMenu.h"
#include "games/runner/menus/MainMenuScreens.h"
#include "games/runner/menus/RunnerCharacter.h"
#include "games/runner/menus/TotalCoins.h"

namespace fw {
namespace {

/// The least seconds between two steps of the carousel.
constexpr double kStepInterval = 0.3;

}  // namespace

void Playerselection::Start() {
    playerDescriptionText->SetText("WITHSTAND 1 HIT ");
}

void Playerselection::Update() {
    // Speed times frame time bounds the move: at speed 10, a frame of 0.02 seconds allows 0.2
    // units. Each index that can be reached needs a camera position, since `at` throws for one
    // that is missing.
    playerCamera->SetLocalPosition(MoveTowards(playerCamera->LocalPosition(),
                                               targetPlayerCamPositions.at(PlayerIndex),
                                               playerCamSpeed * Time::Delta()));
    FollowSwipe();
}

void Playerselection::FollowSwipe() {
    if (Input::WasPointerPressed() && MainMenuScreens::currentScreen == MenuScreens::playerSelectionMenu) {
        startMousePosition = Input::PointerPosition();
        touchStarted = true;
    }
    const Vector2 moved = Input::PointerPosition() - startMousePosition;
    // Clearing the flag gives one step for each press, however far the drag goes on. With a
    // threshold of 20, a drag of 25 to the left shows the next character.
    if (touchStarted && glm::length(moved) > Swipedistance) {
        touchStarted = false;
        if (moved.x < 0) {
            showNextPlayer();
        } else {
            showPreviousPlayer();
        }
    }
    if (Input::WasPointerReleased()) touchStarted = false;
}

void Playerselection::OnButtonClick(std::string_view ButtonName) {
    Click();
    if (ButtonName == "Select") {
        Switch({Panels.PlayerSelectionMenu}, {Panels.loadingParent});
        Scenes::LoadInBackground(kGameplayScene);
    } else if (ButtonName == "Levels") {
        Switch({Panels.PlayerSelectionMenu}, {Panels.LevelSelectionParent});
        MainMenuScreens::currentScreen = MenuScreens::LevelSelectionMenu;
    } else if (ButtonName == "Previous") {
        showPreviousPlayer();
    } else if (ButtonName == "Next") {
        showNextPlayer();
    } else if (ButtonName == "Buy") {
        purchasePlayer();
        MainMenuScreens::currentScreen = MenuScreens::UnSufficentCoinsMenu;
    } else if (ButtonName == "Back") {
        Switch({Panels.PlayerSelectionMenu}, {Panels.MainMenuParent});
    }
}

void Playerselection::showNextPlayer() {
    const int next = PlayerIndex + 1;
    // Next does not wrap round. With six meshes and six camera positions, index 5 would lead to 6,
    // which is out of range, so it stays at 5.
    StepTo(next < std::ssize(PlayerMeshObjs) ? next : static_cast<int>(targetPlayerCamPositions.size()) - 1);
}

void Playerselection::showPreviousPlayer() {
    StepTo(std::max(PlayerIndex - 1, 0));
}

void Playerselection::StepTo(int index) {
    // After a step at 10.0 seconds, the next is taken from 10.3 on. The starting value of -1 lets
    // the very first step through.
    if (!Time::HasReached(lastSwipeTime + kStepInterval)) return;
    lastSwipeTime = Time::Now();
    PlayerIndex = index;
    showcarINFO();
}

void Playerselection::showcarINFO() const {
    const RunnerCharacter& character = RunnerCharacter::At(PlayerIndex);
    PlayerNameText->SetText(character.Name);
    PlayerPriceDisplayText->SetText(character.PriceText);
    if (character.Description) playerDescriptionText->SetText(character.Description);

    const bool isOwned = character.IsOwned();
    playOrBuy->SetText(isOwned ? "Run" : character.BuyText);
    playButton->SetActive(isOwned);
    buyButton->SetActive(!isOwned);
}

void Playerselection::purchasePlayer() const {
    const int price = RunnerCharacter::At(PlayerIndex).Price;
    if (price == 0) return;
    if (TotalCoins::Static->totalCoins < price) {
        Switch({Panels.PlayerSelectionMenu}, {Panels.UnsufficentCoinsForPlayerselection});
    } else {
        buyPopUP::PlayerCost = price;
        Switch({Panels.PlayerSelectionMenu}, {Panels.buyPopUp});
    }
}

void buyPopUP::OnButtonClick(std::string_view ButtonName) const {
    Click();
    if (ButtonName == "YES") {
        RunnerCharacter::At(Playerselection::PlayerIndex).MarkPurchased();
        // The mark and the charge both come before the save, so that one save covers the two.
        TotalCoins::Static->SubtractCoins(PlayerCost);
        Preferences::Save();
        Switch({BuyBtn}, {SelectBtn});
    }
    // Showing the carousel's panel again runs its OnEnable, which redraws the price and buttons,
    // so a character just bought now offers "Run".
    if (ButtonName == "YES" || ButtonName == "NO") ReturnToSelection(Panels.buyPopUp);
}

void buyPopUP::LateUpdate() {
    if (Input::WasKeyPressed(Key::Escape)) ReturnToSelection(Panels.buyPopUp);
}

}  // namespace fw
