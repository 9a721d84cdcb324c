/*
 * Drives a corner menu through real taps and checks where its buttons end up. The fixture builds
 * the menu on one node together with the component that turns button clicks into events, and each
 * test then taps pixels and looks nodes up by sprite name. With 100 by 80 buttons the first centre
 * is (51, 41), and neighbours lie 110 apart sideways and 90 apart upwards.
 */
#include "core/sound/SoundManager.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/UiRoot.h"
#include "tests/support/EngineTest.h"
#include "toolkit/menus/PopupMenu.h"
#include "toolkit/menus/QmPopupMenu.h"

namespace fw {
namespace {

/// In the bottom-left corner, so a button's place is also its pixel.
class CornerMenuTest : public EngineTest {
protected:
    CornerMenuTest() {
        // Lives until the constructor ends, so the nodes and the menu's fields are set up within
        // one scope.
        const BuildScope whole;
        SceneNode* node = SceneNode::Create("Menu", UiRoot::Create()->Node());
        node->Add<ScreenAnchor>()->SetScreenSide(Side::BottomLeft);
        mMenu = node->Add<QmPopupMenu>();
        mMenu->ButtonAtlas = MakeRef<Atlas>();
        for (const char* name :
             {"main", "opened", "but_home", "music", "muted", "up", "outside", "more", "none"}) {
            mMenu->ButtonAtlas->Add(name, {100, 80},
                                    [](int width, int height) { return Image(width, height, kWhite); });
        }
        mMenu->ButtonMain = "main";
        mMenu->ButtonMainOpened = "opened";
        mMenu->ButtonHorizontal = {"but_home", "music"};
        mMenu->ButtonVertical = {"up"};
        mMenu->ButtonHorizontalOutSide = {"outside"};
        mMenu->ButtonMoreGame = "more";
        mMenu->ButtonMusic = "music";
        mMenu->ButtonMusicMute = "muted";
        mMenu->ClickTarget = node;
        mMenu->ClickTargetMethod = "OnPopupMenuClick";
        mActions = node->Add<PopupMenu>();
    }

    // Steps first so that anything just changed is in place before the tap, then runs half a
    // second so that folding has ended when positions are read.
    void Click(Vector2 pixel) {
        Step();
        Tap(pixel);
        Run(0.5f);
    }
    static Vector2 PlaceOf(const char* name) { return SceneNode::Find(name)->LocalPosition(); }

    QmPopupMenu* mMenu;
    PopupMenu* mActions;
};

TEST_F(CornerMenuTest, FoldsOutActsAndClosesByItsMask) {
    int homes = 0;
    mActions->OnClickGoHome.Add(nullptr, [&] { ++homes; });
    // Closed, the outside button takes the first place beside the main one: 51 + 110 = 161.
    // Opening puts two buttons before it, so it moves to 161 + 2 * 110 = 381.
    EXPECT_EQ(PlaceOf("outside"), Vector2(161, 41));
    Click({51, 41});
    EXPECT_EQ(PlaceOf("music"), Vector2(271, 41));
    EXPECT_EQ(PlaceOf("outside"), Vector2(381, 41));
    EXPECT_EQ(PlaceOf("up"), Vector2(51, 131));
    EXPECT_EQ(PlaceOf("more"), Vector2(51, 221));
    EXPECT_TRUE(SceneNode::Find("opened"));

    Click({161, 41});
    EXPECT_EQ(homes, 1);
    Click({271, 41});
    EXPECT_TRUE(SoundManager::Mute());
    EXPECT_TRUE(SceneNode::Find("muted"));

    // No button lies at this pixel, so the tap lands on the mask.
    Click({900, 500});
    EXPECT_FALSE(mMenu->IsOpened());
    for (const char* hidden : {"Mask", "opened", "but_home"}) EXPECT_FALSE(SceneNode::Find(hidden)) << hidden;
    EXPECT_EQ(PlaceOf("more"), Vector2(51, 131));
}

TEST_F(CornerMenuTest, RemovingAButtonClosesTheMenuAndItsGap) {
    Click({51, 41});
    mMenu->RemoveButton("but_home");
    EXPECT_FALSE(mMenu->IsOpened());
    Run(0.5f);
    Click({51, 41});
    // Without the removed button, music moves up from 271 to 161.
    EXPECT_EQ(PlaceOf("music"), Vector2(161, 41));
    EXPECT_FALSE(SceneNode::Find("but_home"));
}

}  // namespace
}  // namespace fw
