/*
 * Boots the whole game on a narrow display and works its interface by simulated touches. The tests
 * open popups, scenes or rows, run the game for a while so that they settle, and then tap by pixel
 * or node and look at what changed. ExpectButtonsWithinReach is the shared check of button layout,
 * and the fixture's destructor adds to each test that no resource was found missing.
 */
#include "content/kit/layout/Buttons.h"
#include "engine/platform/Screen.h"
#include "engine/render/Image.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "ponies/progress/GemRewardsPopup.h"
#include "ponies/progress/LevelRewardsPopup.h"
#include "ponies/progress/LevelUpPopup.h"
#include "tables/BuildingTemplate.h"
#include "tables/DressupTemplate.h"
#include "tests/support/GameTest.h"
#include "toolkit/popups/DialogBox.h"
#include "toolkit/popups/Dialogs.h"
#include "toolkit/popups/MessageBoxDialog.h"
#include "toolkit/popups/UIPause.h"

namespace fw {
namespace {

constexpr int kPony = 1001;

/// The real screens, on the narrowest display.
class InterfaceTest : public GameTest {
protected:
    // The width has to be set before the engine restarts, as it is an option of the engine, and
    // the content has to be registered before Boot needs it.
    InterfaceTest() {
        mOptions.Width = 960;
        RestartEngine();
        content::RegisterAll();
        Boot();
    }
    ~InterfaceTest() override { EXPECT_EQ(Resources::Missing(), std::vector<std::string>()); }

    /// Each button is large enough, wholly on the screen and not covered.
    static void ExpectButtonsWithinReach(const SceneNode& root) {
        const std::vector<Button*> buttons = root.GetAllInChildren<Button>();
        // Without this, a root that has no buttons would pass the loop below unseen.
        EXPECT_FALSE(buttons.empty()) << root.Path();
        for (const Button* button : buttons) {
            SCOPED_TRACE(button->Node()->Path());
            const Bounds box = button->Node()->Get<Collider>()->WorldBounds();
            // The corners of the collider are projected to pixels, because size and margins are
            // judged on the display and not in world units.
            const Vector2 low = UiRoot::MainCamera()->WorldToScreen(box.Min);
            const Vector2 high = UiRoot::MainCamera()->WorldToScreen(box.Max);
            EXPECT_GE(std::min(high.x - low.x, high.y - low.y), kit::kLeastTouchSize - 0.5f);
            // The smallest of the four margins. A right edge at 965 on a display 960 wide gives -5
            // and fails.
            EXPECT_GE(std::min({low.x, low.y, Screen::Size().x - high.x, Screen::Size().y - high.y}), 0);
            // A touch at the centre must land on the button itself; anything lying over it would
            // be returned instead.
            EXPECT_EQ(TouchDispatcher::NodeAt((low + high) / 2.0f), button->Node());
        }
    }

    void TapAnywhere() { Tap({40, 300}); }
};

TEST_F(InterfaceTest, EveryPopupCanBeWorkedAndClosedByTouch) {
    ExpectButtonsWithinReach(*SceneNode::Find("GameMenu"));
    ExpectButtonsWithinReach(*SceneNode::Find("PlayerInfoBox"));

    // Each opener is paired with the name of the node whose tap closes it. They are functions, so
    // that a popup is made only when its turn comes and none covers another.
    const std::pair<std::function<Component*()>, const char*> popups[] = {
        {[] { return InfoDialog::ShowDialog(); }, "ButtonClose"},
        {[] { return PlayerMsgBox::Popup(kPony, "Hello"); }, "BtnClose"},
        {[] { return UICheck::Show(); }, "ButtonClose"},
        {[] { return UIGetFreeVideo::Show(); }, "ButtonClose"},
        {[] { return UIPause::Show(); }, "BtnPlayAgain"},
        {[] { return UIGame::Show(); }, "ButtonClose"},
        {[] { return LevelRewardsPopup::Popup(kPony); }, "Close"},
        {[] { return MessageBoxDialog::ShowMessageYesNo("Sure?", {}, 0); }, "Yes"},
        {[] { return MessageBoxDialog::ShowMessage("Done", {}, 0); }, "Ok"},
    };
    for (const auto& [open, closer] : popups) {
        // A handle, because closing may destroy the node; line by line below it is tested before
        // it is used.
        const Handle<SceneNode> popup = open()->Node();
        SCOPED_TRACE(popup->Name());
        // Lets the opening finish, since buttons are measured where they stand at that moment.
        Run(1);
        ExpectButtonsWithinReach(*popup);
        const SceneNode* photo = SceneNode::Find("GameMenu/Photo");
        // The popup must shield the menu beneath it, so a touch on the photo button may not reach
        // that button.
        EXPECT_NE(TouchDispatcher::NodeAt(PixelOf(photo)), photo);
        Tap(PixelOf(popup->FindDescendant(closer)));
        Run(1);
        // Destroyed and merely deactivated both count as closed.
        EXPECT_FALSE(popup && popup->IsActive());
    }
}

TEST_F(InterfaceTest, RewardsAndTheDialogAnswerATouchAnywhere) {
    Game().ShowDialog(1002, 30);
    Run(1.5f);
    EXPECT_TRUE(SceneNode::Find("MessengerPony"));
    TapAnywhere();
    Run(1);
    EXPECT_FALSE(Game().mDialogBox->Node()->IsActive());

    // Gems are summed over all calls, so the 100 expected at the end would also be exceeded by a
    // gift paid twice.
    int gift = 0;
    LevelUpPopup::Popup(kPony, 2, LevelGifts::Between(kPony, 1, 2), [&](int gems) { gift += gems; }, {});
    Run(2);
    const SceneNode* hint = SceneNode::Find("LevelUpPopup/content/Box/Hint");
    // The tap waits until the hint shows, and the hint's vanishing proves that the tap was taken.
    EXPECT_TRUE(hint->IsActive());
    TapAnywhere();
    Run(1);
    EXPECT_FALSE(hint->IsActive());
    Run(3);
    EXPECT_EQ(gift, 100);

    bool isOpened = false;
    GemRewardsPopup::Popup(50, [&] { isOpened = true; });
    Run(1);
    TapAnywhere();
    Run(2.5f);
    EXPECT_TRUE(isOpened);
}

TEST_F(InterfaceTest, TheCaptureSceneSavesAPictureOfItsSetWithTheLogoOnIt) {
    LoadingScene::GotoScene("Capture");
    ASSERT_TRUE(RunUntil([] { return SceneNode::Find("ButtonPhotos"); }));
    ExpectButtonsWithinReach(*SceneNode::Find("Snapshot"));
    TapNode("ButtonPhotos");

    std::vector<Image> pictures;
    for (const auto& file : std::filesystem::directory_iterator(mFolder.Path())) {
        // Files that do not load as PNG are passed over, so the count below speaks of pictures
        // alone.
        if (auto picture = Image::LoadPng(file.path())) pictures.push_back(std::move(*picture));
    }
    ASSERT_EQ(pictures.size(), 1U);
    ASSERT_EQ(pictures[0].Width(), Screen::Width());

    // Nothing in the meadow is as dark as the logo's outline.
    const auto outlinePixels = [&](int left) {
        // Counts dark pixels in a block of 300 by 150, which is 45000 pixels, starting at `left`.
        int count = 0;
        for (int x = left; x < left + 300; ++x) {
            for (int y = 0; y < 150; ++y) count += pictures[0].Pixel(x, y).g < 0.22f;
        }
        return count;
    };
    // The left block holds the logo and the right one does not. The right count guards the
    // threshold: were scenery this dark, the left count would prove nothing.
    EXPECT_GT(outlinePixels(0), 1000);
    EXPECT_LT(outlinePixels(Screen::Width() - 300), 100);
}

TEST_F(InterfaceTest, AGiftRowCanShowABuildingOrADress) {
    using Type = LevelRewardsItem::ItemType;
    SceneNode* root = SceneNode::Find("UI Root");
    // 1001 is also a pony's key, so it is the type that sends the row to the building table. The
    // last argument decides whether "Get" is shown, as checked below.
    const auto* building = LevelRewardsItem::Generate(root, 1001, Type::Building, 3, false);
    const auto* dress = LevelRewardsItem::Generate(root, 7001, Type::Dress, 2, true);
    Step(2);
    const auto iconOf = [](const Component* row) {
        return row->Node()->FindDescendant("Icon")->Get<Sprite>()->SpriteName();
    };
    EXPECT_EQ(iconOf(building), BuildingTemplate::Tem(1001)->Icon);
    EXPECT_EQ(iconOf(dress), DressupTemplate::Tem(7001)->Icon);
    EXPECT_FALSE(building->Node()->FindDescendant("Get")->IsActive());
    EXPECT_TRUE(dress->Node()->FindDescendant("Get")->IsActive());
}

}  // namespace
}  // namespace fw
