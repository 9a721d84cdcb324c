#include "UiTest.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/Tweeners.h"
#include "engine/ui/WidgetGrid.h"

namespace fw {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsFollowTheWindow) {
    SceneNode* corner = SceneNode::Create("Corner", mRoot);
    ScreenAnchor* anchor = corner->Add<ScreenAnchor>();
    anchor->SetScreenSide(Side::TopRight);
    anchor->SetOffset({0, -10});
    for (const auto& [width, height, edge] : {std::tuple(1024, 768, 480), std::tuple(2400, 1080, 800)}) {
        Screen::Resize(width, height);
        Step();
        EXPECT_TRUE(IsNear(corner->LocalPosition(), {edge, 350, 0}));
    }
}

TEST_F(UiLayout, LabelsWrapAndShrinkToFit) {
    Label* label = SceneNode::Create("Label", mRoot)->Add<Label>();
    label->SetSize({200, 80});
    const struct {
        const char* Text;
        int Lines;
        bool Shrinks;
    } cases[] = {{"", 0, false},
                 {"Hi\nyou", 2, false},
                 {"Ponies love apples", 2, false},
                 {"Supercalifragilistic", 1, true},
                 {"小马喜欢吃红苹果", 2, false},
                 {"小马喜欢吃红苹果，也喜欢在草地上奔跑。", 3, true}};
    for (const auto& [text, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        label->SetText(text);
        EXPECT_EQ(label->LineCount(), lines);
        EXPECT_EQ(label->PrintedFontSize() < label->FontSize, shrinks);
        EXPECT_LE(label->PrintedSize().x, 200);
        EXPECT_LE(label->PrintedSize().y, 80);
    }
}

TEST_F(UiLayout, AGridClosesItsGapsAroundItsPivot) {
    SceneNode* node = SceneNode::Create("Grid", mRoot);
    for (int i = 0; i < 5; ++i) AddTile(node);
    WidgetGrid* grid = node->Add<WidgetGrid>();
    grid->MaxPerLine = 2;
    grid->Pivot = Side::Center;
    grid->AnimateSmoothly = true;
    Step();
    EXPECT_TRUE(IsNear(node->Child(4)->LocalPosition(), {-50, -100, 0}));
    node->Child(0)->SetActive(false);
    grid->Reposition();
    Run(1);
    EXPECT_TRUE(IsNear(node->Child(4)->LocalPosition(), {50, -50, 0}));
}

TEST_F(UiLayout, TweenersRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    SceneNode* node = AddTile(mRoot)->Node();
    int finished = 0;
    PositionTweener::Begin(node, 0.5f, {100, 0, 0})->OnFinished.Add(node, [&] { ++finished; });
    AlphaTweener* pulse = AlphaTweener::Begin(node, 1, 0);
    pulse->Repeat = Tweener::Style::PingPong;
    Run(0.25f);
    EXPECT_TRUE(IsNear(node->LocalPosition(), {50, 0, 0}));
    Run(1.5f);
    EXPECT_TRUE(IsNear(node->LocalPosition(), {100, 0, 0}));
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(node->Get<Widget>()->Alpha(), 0.75f, 0.01f);
}

}  // namespace
}  // namespace fw
