/*
 * Runs two timed interface pieces against the clock: a curtain that closes, calls back and opens,
 * and a progress bar that fills and slides away. Both remove themselves, so the tests check names
 * or handles afterwards instead of keeping plain pointers.
 */
#include "content/kit/layout/Screens.h"
#include "tests/support/GameTest.h"
#include "toolkit/widgets/MainProgressBar.h"
#include "toolkit/widgets/SwitchPage.h"

namespace fw {
namespace {

class CurtainAndTimer : public GameTest {
protected:
    CurtainAndTimer() { kit::AddUiRoot(); }
};

TEST_F(CurtainAndTimer, CurtainCallsBackOnceWhileItCoversTheScreen) {
    // The pixel is close to a screen corner, so a hit means that the curtain stops touches even
    // there.
    const auto isBlocked = [] { return TouchDispatcher::InterfaceNodeAt({5, 5}) != nullptr; };
    int calls = 0;
    SwitchPage::Show(
        [&] {
            ++calls;
            for (const char* half : {"Left", "Right"}) {
                EXPECT_LT(std::abs(SceneNode::Find(half)->LocalPosition().x), 40);
                EXPECT_EQ(SceneNode::Find(half)->Get<Widget>()->Alpha(), 1);
            }
        },
        1, 0.5f);
    // The callback has to fall between 1.45 and 2.05 seconds; 1 + 0.5 = 1.5 lies inside that
    // window.
    Run(1.45f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(isBlocked());
    Run(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(isBlocked());
    EXPECT_GT(SceneNode::Find("Left")->LocalPosition().x, 900);
    Run(0.7f);
    EXPECT_FALSE(SceneNode::Find("SwitchPage"));
    EXPECT_EQ(calls, 1);
}

TEST_F(CurtainAndTimer, BarFillsInTwoMinutesAndLeaves) {
    const Handle<MainProgressBar> bar = MainProgressBar::Generate();
    int hides = 0;
    bar->OnHide.Add(nullptr, [&] { ++hides; });
    const Sprite* front = bar->Node()->FindDescendant("front")->Get<Sprite>();
    Run(1);
    // One second of 120 gives 1/120, and the 119 that follow complete the bar.
    EXPECT_FLOAT_EQ(front->FillAmount(), 1.0f / 120);
    Run(119);
    EXPECT_EQ(front->FillAmount(), 1);
    EXPECT_EQ(bar->Node()->LocalPosition().y, 120);
    Run(1.3f);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(bar);
}

TEST_F(CurtainAndTimer, BarHiddenWhileItSlidesInNeverCounts) {
    const Handle<MainProgressBar> bar = MainProgressBar::Generate();
    int hides = 0;
    bar->OnHide.Add(nullptr, [&] {
        ++hides;
        // Reads the bar from inside the callback, so OnHide has to fire before the bar is
        // destroyed.
        EXPECT_EQ(bar->Node()->FindDescendant("front")->Get<Sprite>()->FillAmount(), 0);
    });
    Run(0.2f);
    bar->Hide();
    Run(2);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace fw
