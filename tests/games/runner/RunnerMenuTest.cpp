/*
 * Opens the runner's menu scene and works it by taps, drags and keys, checking which panels are
 * open, what is stored and whether quitting was requested. Open writes the coin total before it
 * loads the scene, TapAll and Type give the menu time to react, and OpenPanels reads the result
 * back. The chosen character is a static index that outlasts panels and scenes, so a test that
 * counts steps must know where it starts.
 */
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/menus/LoadingMenu.h"
#include "games/runner/menus/MainMenuScreens.h"
#include "games/runner/menus/Playerselection.h"
#include "games/runner/menus/StoreMenu.h"
#include "games/runner/menus/TotalCoins.h"
#include "tests/support/GameTest.h"

namespace fw {
namespace {

class RunnerMenuTest : public GameTest {
protected:
    void Open(int coins) {
        Preferences::SetInt("TotalCoins", coins);
        Scenes::Load("RunnerMenu");
        Step(3);
    }

    /// Each in turn, waiting for its page to settle.
    void TapAll(const std::vector<std::string_view>& buttons) {
        for (const std::string_view button : buttons) {
            TapNode(button);
            Run(0.4f);
        }
    }

    // The key is held for one frame and let go in the next, so that the same key can be pressed
    // again.
    void Type(Key key) {
        for (const bool down : {true, false}) {
            Input::FeedKey(key, down);
            Step();
        }
    }

    /// The names of the open panels, in one text.
    static std::string OpenPanels() {
        std::string names;
        // TotalCoins hangs under the same node and stays open beside the menus, which is why the
        // expected texts end with it.
        for (const SceneNode* panel : SceneNode::Find("Screen_Center")->Children()) {
            if (panel->IsActive()) names += (names.empty() ? "" : " ") + panel->Name();
        }
        return names;
    }

    template <class T>
    static T& The() {
        return *SceneNode::FindAllOfType<T>().at(0);
    }
};

TEST_F(RunnerMenuTest, EachCharacterNeedsAndCostsThePriceOnItsLabel) {
    Open(0);
    TapAll({"Play"});
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        TapAll({"Next"});
        const std::string label = The<Playerselection>().PlayerPriceDisplayText->Text();
        // Skips text and leading zeros before the price: in "Cost: 500" the first such digit is at
        // 6, and stoi reads 500 from there. A label without one makes substr throw.
        const int price = std::stoi(label.substr(label.find_first_of("123456789")));

        // Each round starts with an empty purse, so this leaves it one coin short. The missing
        // coin is added after the refusal.
        TotalCoins::Static->AddCoins(price - 1);
        TapAll({"Buy"});
        ASSERT_EQ(OpenPanels(), "TooFewCoins TotalCoins");
        TotalCoins::Static->AddCoins(1);
        TapAll({"Okay", "Play", "Buy", "YES"});
        // The default of -1 keeps a missing entry from passing for an empty purse.
        EXPECT_EQ(Preferences::GetInt("TotalCoins", -1), 0);
        EXPECT_EQ(Preferences::GetInt("isPlayer" + std::to_string(index) + "Purchased"), 1);
    }
}

TEST_F(RunnerMenuTest, ASwipeTakesOneStepWithinTheRowAndTheCameraFollows) {
    Open(0);
    TapAll({"Play"});
    const Vector2 middle(640, 400);
    const auto swipe = [&](float pixels, float seconds) {
        Drag(middle, middle + Vector2(pixels, 0), seconds);
        return Playerselection::PlayerIndex;
    };
    EXPECT_EQ(swipe(200, 0.5f), 0);
    EXPECT_EQ(swipe(-19, 0.5f), 0);
    EXPECT_EQ(swipe(-400, 1), 1);
    EXPECT_EQ(swipe(-100, 0.05f), 2);
    EXPECT_EQ(swipe(-100, 0.05f), 2) << "Too soon after the last";
    Run(0.3f);
    // From 2 these five go to 3, 4 and 5 and then stay, as the row ends there; the step back below
    // must therefore give 4.
    for (int i = 0; i < 5; ++i) swipe(-100, 0.5f);
    EXPECT_EQ(swipe(100, 0.5f), 4);

    Run(1);
    const SceneNode* character = The<Playerselection>().PlayerMeshObjs[4];
    EXPECT_NEAR(Camera::Main()->WorldToScreen(character->Position()).x, middle.x, 1);
}

TEST_F(RunnerMenuTest, EscapeGoesBackOnePanelAndQuitsFromTheFirst) {
    struct Case {
        std::vector<std::string_view> Taps;
        std::vector<std::string> AfterEachEscape;
    };
    const Case cases[] = {
        {{"Play", "Levels", "Level2"}, {"LevelSelection", "PlayerSelection", "MainMenu"}},
        {{"Play", "Next", "Buy"}, {"PlayerSelection", "MainMenu"}},
        {{"Play", "Next", "Next", "Buy"}, {"MainMenu"}},
        {{"Credits"}, {"MainMenu"}},
        {{"Store"}, {"MainMenu"}},
        {{"Missions"}, {"MainMenu"}},
        {{"Exit", "No"}, {"MainMenu"}},
    };
    Open(10000);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.Taps));
        // The index is static and keeps the last case's choice; without the reset, Next would
        // count on from there.
        Playerselection::PlayerIndex = 0;
        TapAll(test.Taps);
        for (const std::string& panel : test.AfterEachEscape) {
            Type(Key::Escape);
            ASSERT_EQ(OpenPanels(), panel + " TotalCoins");
        }
    }
    // Opened straight over the main menu, which the last case left in place. Escape has to close
    // it and not quit.
    The<MainMenuScreens>().Panels.UnsufficentCoinsMenu->SetActive(true);
    Type(Key::Escape);
    EXPECT_EQ(OpenPanels(), "MainMenu TotalCoins");
    EXPECT_FALSE(Host::IsQuitRequested());

    Open(0);
    Type(Key::Escape);
    EXPECT_TRUE(Host::IsQuitRequested());
}

TEST_F(RunnerMenuTest, TheExitQuestionQuitsOnYes) {
    Open(0);
    TapAll({"Exit"});
    EXPECT_FALSE(Host::IsQuitRequested());
    TapAll({"Yes"});
    EXPECT_TRUE(Host::IsQuitRequested());
}

TEST_F(RunnerMenuTest, ASpinnerLeftAloneTurnsAndThenLoadsTheFirstGame) {
    SceneNode* spinner = SceneNode::Create("Spinner");
    spinner->Add<LoadingRotation>()->LoadinBg = spinner;
    Step(3);
    // 330 is 30 degrees turned backwards, reached within three frames.
    EXPECT_NEAR(spinner->LocalEuler().z, 330, 0.01f);
    Run(2.8f);
    EXPECT_EQ(Scenes::Current(), "");
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "P001"; }, 3));
}

TEST_F(RunnerMenuTest, TheDeveloperKeysWorkOnlyWhenSwitchedOn) {
    if (GameConst::DEVELOPER_KEYS) GTEST_SKIP() << "Built with FERNWHISTLE_DEVELOPER_KEYS";
    Open(5);
    TapAll({"Store"});
    for (const char letter : {'P', 'Q', 'D'}) Type(LetterKey(letter));
    EXPECT_EQ(Preferences::GetInt("TotalCoins"), 5);

    TotalCoins::Static->HasDeveloperKeys = The<StoreMenu>().HasDeveloperKeys = true;
    Type(LetterKey('P'));
    EXPECT_EQ(Preferences::GetInt("TotalCoins"), 10005);
    for (const char letter : {'Q', 'D'}) {
        // Written anew for each letter, since either key is expected to remove it.
        Preferences::SetInt("Progress", 1);
        Type(LetterKey(letter));
        EXPECT_FALSE(Preferences::Has("Progress")) << letter;
    }
}

}  // namespace
}  // namespace fw
