/*
 * Tests the helpers around widgets and scene nodes: fades, scrolling, hit tests, unit conversion,
 * timed components and dialog animations. WidgetTools builds the cameras and the interface root,
 * below which the tests hang their widgets. A test starts an effect, lets frames pass with Run or
 * Step, and compares the scene just before and after the moment at which something should happen.
 */
#include "content/kit/Shapes.h"
#include "core/components/DirtyObject.h"
#include "core/components/LifeTime.h"
#include "core/utils/HitTests.h"
#include "core/utils/ScreenUnits.h"
#include "core/widgets/BaseAction.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

using plain::Part;

class WidgetTools : public EngineTest {
protected:
    SceneNode& mRoot = *plain::BuildCameras();
};

TEST_F(WidgetTools, AFadeOutDeactivatesOnlyThroughTheChainOfFirstChildren) {
    for (const bool firstHasWidget : {true, false}) {
        SceneNode* group = SceneNode::Create("Group", &mRoot);
        SceneNode* first = SceneNode::Create("First", group);
        if (firstHasWidget) first->Add<Widget>();
        const auto* shown = Part<Widget>(*group, "Shown");
        const auto* hidden = Part<Widget>(*group, "Hidden");
        // A child that is inactive when the fade starts is skipped and keeps its alpha of 1.
        hidden->Node()->SetActive(false);
        WidgetToolsExtends::FadeOutChildren(group, 0.2f, true, true);
        Run(0.3f);
        EXPECT_EQ(shown->Alpha(), 0);
        EXPECT_EQ(hidden->Alpha(), 1);
        // The group is switched off at the end only if its first child carries a widget. Without
        // one it stays active, even though the other child has faded out.
        EXPECT_NE(group->IsActive(), firstHasWidget);
    }
}

TEST_F(WidgetTools, ScrollViewsHintAtTheirFarEndAndMoveNoFurtherThanIt) {
    auto* panel = Part<Panel>(mRoot, "List");
    panel->ClipTo({200, 100});
    auto* view = panel->Node()->Add<ScrollView>();
    view->Direction = ScrollView::Movement::Horizontal;
    // Content of 1000 in a window of 200 leaves 800 to scroll, the far end that the checks below
    // expect.
    Part<Widget>(*view->Node(), "Content")->SetSize({1000, 100});
    view->ResetPosition();
    const float start = view->Node()->LocalPosition().x;
    // The view's node moves left as the content scrolls on, so the distance is the start minus the
    // current position.
    const auto scrolledAfter = [&](float seconds) {
        Run(seconds);
        return start - view->Node()->LocalPosition().x;
    };

    WidgetToolsExtends::ScrollViewAutoScroll(view, 10, 0.3f);
    // The hint has reached the far end before its 0.3 seconds are over and is back at the start
    // afterwards.
    EXPECT_NEAR(scrolledAfter(0.25f), 800, 1);
    EXPECT_NEAR(scrolledAfter(2), 0, 1);
    // The fraction is taken of the whole content: 0.5 means 500, and 1 would mean 1000 but is held
    // at 800.
    WidgetToolsExtends::MoveScrollView(view, 0.5f, 10);
    EXPECT_NEAR(scrolledAfter(2), 500, 1);
    WidgetToolsExtends::MoveScrollView(view, 1, 10);
    EXPECT_NEAR(scrolledAfter(2), 800, 1);
}

TEST_F(WidgetTools, ACoveredNodeIsHitOnlyWhenAllHitsCount) {
    const auto boxAt = [](float z) {
        SceneNode* box = ToolUtils::CreateSceneNode<BoxCollider>()->Node();
        box->SetPosition({0, 0, z});
        return box;
    };
    const SceneNode* front = boxAt(3);
    const SceneNode* back = boxAt(6);
    RayHit hit;
    // When only the nearest hit counts, the result is false, yet hit still names the node in the
    // way.
    EXPECT_FALSE(ToolUtils::IsScreenPointHitSceneNode({640, 360}, back, hit, false));
    EXPECT_EQ(hit.Node, front);
    EXPECT_TRUE(ToolUtils::IsScreenPointHitSceneNode({640, 360}, back, true));
    EXPECT_TRUE(ToolUtils::IsWorldPointHitSceneNode({0, 0, 1}, back, true));
    // The hit still holds the front box from the first call, so a call that finds nothing has to
    // clear it.
    EXPECT_FALSE(ToolUtils::IsScreenPointHitSceneNode({640, 360}, front, nullptr, hit, true));
    EXPECT_FALSE(hit.Node);
}

TEST_F(WidgetTools, ScreenUnitsFollowTheWindowAndItsDensity) {
    Screen::Resize(640, 360);
    // The interface stays 720 units high, so in a window of 360 pixels one pixel is two units.
    EXPECT_EQ(ToolUtils::Pixel2Widget(100), 200);
    EXPECT_EQ(ToolUtils::Widget2Pixel(Vector2(200, 50)), Vector2(100, 25));
    // The result is in interface units from the corner: the centre at (640, 360) plus (30, 40). In
    // window pixels it would be (335, 200).
    EXPECT_TRUE(IsNear(ToolUtils::QueryPositionInScreen(Part<Widget>(mRoot, "A", {30, 40})->Node()),
                       {670, 400, 0}, 0.1f));
    EXPECT_EQ(ToolUtils::Dp2Pixel(10), 10);
    Screen::SetDpi(320);
    // 160 dpi is the density at which one dp is one pixel, so 320 doubles it.
    EXPECT_EQ(ToolUtils::Dp2Pixel(10), 20);
    mRoot.SetActive(false);
    // Without an active root there is no scale to apply, so the number comes back unchanged.
    EXPECT_EQ(ToolUtils::Widget2Pixel(7), 7);
    EXPECT_TRUE(mLog.Contains("Widget2Pixel: not found UIRoot."));
}

TEST_F(WidgetTools, ADirtyObjectRefreshesOnceForAnyNumberOfChanges) {
    struct Item : DirtyObject {
        void Refresh() override {
            ++Count;
            // Marking itself dirty during its own refresh must not lead to another one, or the
            // item would refresh in every frame.
            Dirty();
        }
        int Count = 0;
    };
    auto* item = ToolUtils::CreateSceneNode<Item>();
    Step(3);
    EXPECT_EQ(item->Count, 1);
    item->Dirty();
    item->Dirty();
    Step(3);
    EXPECT_EQ(item->Count, 2);
}

TEST_F(WidgetTools, LifeTimeComponentsKeepTheirTimes) {
    const Handle<ZuAutoInactive> inactive = ToolUtils::CreateSceneNode<ZuAutoInactive>();
    const auto ballAt = [](float z) {
        SceneNode* ball = SceneNode::Create("Ball");
        ball->SetPosition({0, 0, z});
        ball->Add<Destroyer>();
        ball->Add<MeshRenderer>()->SetMesh(kit::Sphere(1).ToMesh());
        return Handle(ball);
    };
    const Handle<SceneNode> seen = ballAt(10);
    const Handle<SceneNode> unseen = ballAt(-10);
    // Leaves the view for one frame and returns, which must neither destroy the ball at once nor
    // disturb its countdown. The ball behind the camera is never seen, so its countdown does not
    // begin.
    for (const float z : {10.0f, -10.0f, 10.0f}) {
        seen->SetPosition({0, 0, z});
        Step();
    }
    Run(1);
    // The five seconds count from this call and not from the creation of the component more than a
    // second earlier.
    inactive->SetDelay(5);
    Run(4.9f);
    EXPECT_TRUE(seen && inactive->Node()->IsActive());
    Run(0.2f);
    EXPECT_FALSE(seen || inactive->Node()->IsActive());
    EXPECT_TRUE(unseen);
}

TEST_F(WidgetTools, ADialogOpensToItsOwnScaleAndAShowCancelsAHide) {
    using enum BaseAction::DialogAnimationType;
    for (const auto kind : {Scale, ScaleEaseBack}) {
        SceneNode* dialog = SceneNode::Create("Dialog", &mRoot);
        std::string heard;
        const auto note = [&](SceneNode* node) { heard += node->IsActive() ? "shown " : "hidden "; };
        dialog->SetLocalScale({2, 2, 1});
        // The show follows at once and cancels this hide, so its callback never comes and "hidden"
        // is heard once, from the later hide.
        BaseAction::ActionHideDialog(dialog, kind, note);
        BaseAction::ActionShowDialog(dialog, kind, note);
        // A dialog opens from 0.3 of its own scale, here (2, 2, 1), and must return to that scale
        // and not to one.
        EXPECT_TRUE(IsNear(dialog->LocalScale(), {0.6f, 0.6f, 0.3f}));
        Run(0.65f);
        EXPECT_TRUE(IsNear(dialog->LocalScale(), {2, 2, 1}));
        BaseAction::ActionHideDialog(dialog, kind, note);
        Run(0.45f);
        EXPECT_EQ(heard, "shown hidden ");
    }
}

}  // namespace
}  // namespace fw
