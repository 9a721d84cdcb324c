/*
 * Covers three small widgets: check boxes that act as a radio group, a number that counts towards
 * its target and a text that floats off and removes itself. The widgets are built in code under a
 * plain interface root and watched frame by frame or after set times.
 */
#include "tests/support/PlainGameTest.h"
#include "toolkit/widgets/CheckBox.h"
#include "toolkit/widgets/LabelFadeInout.h"

namespace fw {
namespace {

class SmallWidgets : public PlainGameTest {
protected:
    CheckBox* AddTab(const std::string& name, float x) {
        auto* tab = plain::Part<CheckBox>(mRoot, name, {x, 0});
        tab->SelectedButton = plain::Touchable<Button>(*tab->Node(), "On");
        tab->UnSelectedButton = plain::Touchable<Button>(*tab->Node(), "Off");
        tab->TargetPage = plain::Part<Panel>(mRoot, name + "Page")->Node();
        return tab;
    }

    SceneNode& mRoot = *plain::BuildCameras();
};

TEST_F(SmallWidgets, CheckBoxesFormARadioGroupAndFadeTheirPages) {
    CheckBox* first = AddTab("First", 0);
    CheckBox* second = AddTab("Second", 200);
    int clicks = 0;
    second->OnClick.Add(nullptr, [&](CheckBox*) { ++clicks; });
    first->SetIsSelected(true);
    Run(0.4f);
    EXPECT_FALSE(second->TargetPage->IsActive());
    TapNode("Second/Off");
    Run(0.4f);
    // A tap on the box that is already selected still counts as a click, which makes two, but it
    // does not deselect it.
    TapNode("Second/On");
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(second->IsSelected() && !first->IsSelected());
    EXPECT_TRUE(second->TargetPage->IsActive() && !first->TargetPage->IsActive());
    EXPECT_EQ(second->TargetPage->Get<Panel>()->Alpha(), 1);
}

TEST_F(SmallWidgets, ANumberCountsInShrinkingStepsAndNeverOvershoots) {
    auto* label = plain::Part<Label>(mRoot, "Counter");
    auto* number = label->Node()->Add<JumpyNumber>();
    // The space separates the values in the collected string. The loop adds a text only when it
    // differs from the last one.
    number->SuffixStr = " ";
    number->ResultValue = 100;
    std::string shown;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        if (!shown.ends_with(label->Text())) shown += label->Text();
    }
    // Each frame covers a fifth of what is left, rounded down but at least 1. From 0 that is 20,
    // then 80 / 5 = 16 gives 36, then 64 / 5 = 12 gives 48, and from 91 on it goes one by one.
    EXPECT_EQ(shown, "20 36 48 58 66 72 77 81 84 87 89 91 92 93 94 95 96 97 98 99 100 ");
    // The way from 100 to the lowest int is longer than an int can hold, so the difference has to
    // be computed in a wider type.
    number->ResultValue = std::numeric_limits<int>::min();
    Run(15);
    EXPECT_EQ(label->Text(), "-2147483648 ");
}

TEST_F(SmallWidgets, AFlyoutFadesInDriftsAndGoes) {
    LabelFadeInout::ShowFlyout(&mRoot, kZero, "+5", {0, 80, 0}, kWhite, 0.8f, 32);
    const Handle<Label> label = mRoot.GetInChildren<Label>();
    Run(0.27f);
    EXPECT_GT(label->Alpha(), 0.9f);
    // At 0.85 seconds the 0.8 seconds are over: the label is clear and has drifted the full
    // offset, but its node still exists. It is gone by 1 second.
    Run(0.58f);
    EXPECT_EQ(label->Alpha(), 0);
    EXPECT_TRUE(IsNear(label->Node()->LocalPosition(), {0, 80, 0}));
    Run(0.15f);
    EXPECT_FALSE(label);
}

}  // namespace
}  // namespace fw
