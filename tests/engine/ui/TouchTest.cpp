#include "UiTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

struct Ear : Component {
    void HandlePress(bool down) override { Heard += down ? "down " : "up "; }
    void HandleDragStart() override { Heard += "start "; }
    void HandleDrag(Vector2 delta) override {
        Moved += delta;
        if (OnDrag) OnDrag();
    }
    void HandleDragEnd() override { Heard += "end "; }
    void HandleDrop(SceneNode*) override { Heard += "drop "; }
    void HandleClick() override { Heard += "click "; }
    void HandleDoubleClick() override { Heard += "double "; }
    void HandleMessage(const Message& message) override {
        Heard += message.Name + ":" + Button::Current()->Node()->Name() + " ";
    }

    std::string Heard;
    Vector2 Moved;
    Action OnDrag;
};

class UiTouch : public UiTest {
protected:
    Ear* AddEar(const Vector2& place) { return AddTile(mRoot, place)->Node()->Add<Ear>(); }
    static SceneNode* At(const Vector2& units) { return TouchDispatcher::NodeAt(Pixel(units)); }
};

TEST_F(UiTouch, TapsClickAndDragsDrop) {
    Ear* ear = AddEar({0, 0});
    Ear* basket = AddEar({300, 0});
    Tap(Pixel({0, 0}));
    Drag(Pixel({0, 0}), Pixel({4, 4}), 0.05f);
    EXPECT_EQ(std::exchange(ear->Heard, ""), "down up click down up click double ");

    Drag(Pixel({0, 0}), Pixel({300, 0}), 1);
    EXPECT_EQ(ear->Heard, "down start end up ");
    EXPECT_NEAR(ear->Moved.x, 300, 0.01f);
    EXPECT_EQ(basket->Heard, "drop ");
    EXPECT_EQ(TouchDispatcher::Current(), nullptr);
}

TEST_F(UiTouch, GoesByPanelThenWidgetDepthThenToTheWorld) {
    SceneNode* eye = SceneNode::Create("Eye");
    eye->Add<Camera>();
    SceneNode* crate = SceneNode::Create("Crate");
    crate->SetPosition({0, 0, 5});
    crate->Add<BoxCollider>()->SetSize({20, 20, 1});
    EXPECT_EQ(At({0, 0}), nullptr);
    eye->Add<TouchCamera>();
    EXPECT_EQ(At({0, 0}), crate);

    Sprite* high = AddTile(mRoot, {}, 50);
    AddTile(mRoot, {}, 49)->Node()->SetLocalPosition({0, 0, -100});
    EXPECT_EQ(At({0, 0}), high->Node());

    Panel* panel = AddPanel(mRoot, 1);
    Sprite* inPanel = AddTile(panel->Node(), {}, -5);
    panel->ClipTo({40, 40});
    EXPECT_EQ(At({0, 0}), inPanel->Node());
    EXPECT_EQ(At({30, 0}), high->Node()) << "clipped away";
    panel->SetAlpha(0);
    EXPECT_EQ(At({0, 0}), high->Node()) << "faded out";
    EXPECT_EQ(At({60, 0}), crate);
}

TEST_F(UiTouch, HandsATouchOverAndSurvivesTheDeathOfItsNode) {
    Ear* icon = AddEar({0, 0});
    Ear* bought = AddEar({0, 300});
    icon->OnDrag = [&] { TouchDispatcher::Current()->HandTo(bought->Node()); };
    Drag(Pixel({0, 0}), Pixel({300, 0}));
    EXPECT_EQ(icon->Heard, "down start ");
    EXPECT_EQ(bought->Heard, "start end up ");

    const Handle<SceneNode> doomed = bought->Node();
    bought->OnDrag = [&] { doomed->DestroyNow(); };
    Drag(Pixel({0, 300}), Pixel({300, 300}));
    EXPECT_FALSE(doomed);
}

TEST_F(UiTouch, ASecondFingerCountsOnlyWithMultiTouch) {
    AddEar({0, 0});
    Ear* second = AddEar({200, 0});
    for (const bool allowed : {true, false}) {
        TouchDispatcher::SetMultiTouch(allowed);
        Press(Pixel({0, 0}));
        Input::FeedTouchDown(77, Pixel({200, 0}));
        Step();
        Release();
        Input::FeedTouchUp(77, Pixel({200, 0}));
        Run(1);
        EXPECT_EQ(std::exchange(second->Heard, ""), allowed ? "down up click " : "");
    }
}

TEST_F(UiTouch, AClonedButtonCallsItsOwnHandlerUnlessDisabled) {
    SceneNode* popup = SceneNode::Create("Popup", mRoot);
    Ear* first = popup->Add<Ear>();
    AddTile(popup)->Node()->Add<Button>()->AddClickMessage(first, "OnButtonClick");
    SceneNode* copy = popup->Clone(mRoot);
    copy->SetLocalPosition({200, 0, 0});
    Button* button = copy->GetInChildren<Button>();

    Press(Pixel({200, 0}));
    EXPECT_LT(button->ShownScale(), 0.95f);
    Release();
    button->SetEnabled(false);
    Tap(Pixel({200, 0}));
    EXPECT_EQ(copy->Get<Ear>()->Heard, "OnButtonClick:White ");
    EXPECT_EQ(first->Heard, "");

    button->SetEnabled(true);
    Press(Pixel({200, 0}));
    TouchDispatcher::Find(0)->Drop();
    Step();
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(UiTouch, AListFollowsTheFingerCoastsAndSettlesWithinItsEnds) {
    Screen::Resize(1920, 1440);
    Panel* panel = AddPanel(mRoot, 1);
    panel->ClipTo({100, 300});
    SceneNode* list = panel->Node();
    ScrollView* view = list->Add<ScrollView>();
    std::vector<SceneNode*> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(AddTile(list, {0, -100 * i})->Node());
        rows.back()->Add<ScrollDragArea>();
    }
    Ear* ear = rows[2]->Add<Ear>();
    view->ResetPosition();
    EXPECT_TRUE(IsNear(list->LocalPosition(), {0, 100, 0}));

    Press(Pixel({0, -100}));
    MoveTo(Pixel({15, -60}), 0.1f);
    EXPECT_TRUE(IsNear(list->LocalPosition(), {0, 140, 0}, 0.1f));
    Release();
    EXPECT_EQ(ear->Heard, "down start end up ") << "a scroll is no click";
    Run(3);
    EXPECT_GT(list->LocalPosition().y, 160);

    Drag(Pixel({0, -140}), Pixel({0, 350}), 0.1f);
    Run(3);
    EXPECT_TRUE(IsNear(list->LocalPosition(), {0, 800, 0}, 0.1f));
    EXPECT_EQ(At({0, -140}), rows.back());
    EXPECT_EQ(At({0, 160}), nullptr) << "the window stays where it was";

    for (int i = 2; i < 10; ++i) rows[i]->SetActive(false);
    view->RestrictWithinBounds(true);
    EXPECT_TRUE(IsNear(list->LocalPosition(), {0, 100, 0}, 0.1f)) << "a short list rests at the top";

    Press(Pixel({0, 100}));
    list->DestroyNow();
    MoveTo(Pixel({0, 0}));
    Release();
    EXPECT_EQ(At({0, 100}), nullptr);
}

TEST_F(UiTouch, ASliderAndAnInputFieldTakeInput) {
    Sprite* bar = AddTile(mRoot, {200, 0});
    Slider* slider = bar->Node()->Add<Slider>();
    slider->SetForeground(bar);
    Drag(Pixel({200, 0}), Pixel({175, 0}));
    EXPECT_NEAR(bar->FillAmount(), 0.25f, 0.01f);

    InputField* field = AddTile(mRoot)->Node()->Add<InputField>();
    field->CharacterLimit = 3;
    Tap(Pixel({0, 0}));
    Input::FeedText("a小马b");
    Step();
    Input::FeedKey(Key::Backspace, true);
    Step();
    Tap(Pixel({200, 0}));
    Input::FeedText("x");
    Step();
    EXPECT_EQ(field->Value(), "a小");
}

}  // namespace
}  // namespace fw
