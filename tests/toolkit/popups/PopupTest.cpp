#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"
#include "tests/support/PlainGameTest.h"
#include "toolkit/popups/Dialogs.h"
#include "toolkit/popups/EvalutePopup.h"
#include "toolkit/popups/MessageBoxDialog.h"
#include "toolkit/popups/UIPause.h"

namespace fw {
namespace {

using plain::Part;
using plain::Touchable;

class Popups : public PlainGameTest {
protected:
    Popups() { Boot(); }

    /// A popup with a row of buttons.
    static void RegisterButtons(std::string path, std::vector<std::string> names) {
        // The builder holds its own copy of the names because it is kept and run later, when a
        // popup is created, after this function has returned. std::exchange hands out the old x
        // and then advances it, so the buttons stand at 0, 120 and 240 and a tap on one does not
        // hit its neighbour.
        plain::RegisterPopup(std::move(path), [names](SceneNode& content) {
            float x = 0;
            for (const std::string& name : names)
                Touchable<Button>(content, name, {std::exchange(x, x + 120), 0});
        });
    }
};

TEST_F(Popups, APopupTakesNoTouchWhileItMovesAndIsCountedWhileShown) {
    RegisterButtons("UI/Base/NodeTemplates/InfoDialog", {"ButtonClose", "ButtonRate"});
    const Handle<InfoDialog> dialog = InfoDialog::ShowDialog();
    // This tap comes while the dialog is still moving in, so it must do nothing. Had it closed the
    // dialog, the count would not reach 1 half a second later.
    TapNode("ButtonClose");
    EXPECT_EQ(PopupBoxBase::PopupCount, 0);
    Run(0.5f);
    EXPECT_EQ(PopupBoxBase::PopupCount, 1);
    EXPECT_FALSE(SceneNode::Find("ButtonRate"));  // It has no link.
    TapNode("ButtonClose");
    Run(0.5f);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(PopupBoxBase::PopupCount, 0);
}

TEST_F(Popups, TheCountStaysTrueHoweverPopupsEnd) {
    RegisterButtons("UI/Game/NodeTemplates/UIGetFreeVideo", {});
    // Three popups are made. One is hidden at once, and the second is shown again though it is
    // already open, which must not count twice, so 2 remain.
    UIGetFreeVideo::Show();
    UIGetFreeVideo* twice = UIGetFreeVideo::Show();
    UIGetFreeVideo::Show()->Hide({}, true);
    Run(1);
    twice->Show(0);
    Run(1);
    EXPECT_EQ(PopupBoxBase::PopupCount, 2);
    for (int time = 0; time < 2; ++time) {
        // The second pass hides a popup that is already hidden; the count must stay at 1 instead
        // of falling to 0.
        twice->Hide({}, false);
        Run(1);
        EXPECT_EQ(PopupBoxBase::PopupCount, 1);
    }
    // The change of scene takes the last popup away without a call to Hide, and it still has to
    // leave the count.
    GoTo("P001");
    EXPECT_EQ(PopupBoxBase::PopupCount, 0);
}

TEST_F(Popups, ShownAgainWhileItMovesItEndsAtFullSize) {
    RegisterButtons("UI/Game/NodeTemplates/UIGetFreeVideo", {});
    // The cases are a second Show during the opening, the same with a delay of 0.5, and a Show
    // during the closing. Each interrupts an animation after 0.2 seconds, when the content is
    // between sizes.
    for (const auto& [wasShown, delay] : {std::pair{false, 0.0f}, {false, 0.5f}, {true, 0.0f}}) {
        UIGetFreeVideo* popup = UIGetFreeVideo::Show();
        const Handle<SceneNode> content = popup->Node()->FindChild("content");
        if (wasShown) {
            Run(1);
            popup->Hide({}, false);
        }
        Run(0.2f);
        popup->Show(delay);
        // Long enough for the longest delay, 0.5, and the opening that follows it.
        Run(1.5f);
        EXPECT_TRUE(popup->IsShowed() && content->IsActive());
        EXPECT_TRUE(IsNear(content->LocalScale(), kOne)) << "delay " << delay << ", shown " << wasShown;
        // The popup is destroyed while shown, so the count check after the loop also covers this
        // way of ending.
        popup->Node()->DestroyNow();
    }
    EXPECT_EQ(PopupBoxBase::PopupCount, 0);
}

TEST_F(Popups, TheBubbleStartsOverAtEachShowAndClosesAtATapOnceOpen) {
    DialogBox& bubble = *Game().mDialogBox;
    int closings = 0;
    bubble.HideDialogCallback.Add(nullptr, [&] { ++closings; });
    Game().ShowDialog(1002, 1);
    EXPECT_EQ(bubble.Label->Text(), "Saved to album successfully!");
    Run(1.2f);  // Now it is closing.
    // Show during the closing must cancel that closing and start a new stay of 3 seconds. If the
    // old closing went on, the callback would have been heard by the check below.
    bubble.Show("Stay", 3, false);
    Run(1);
    // The last argument of Show was false, so this tap must not shorten the stay. About 3.4
    // seconds after Show nothing has closed, and 0.3 seconds later the callback has come once.
    TapNode("Skip");
    Run(2.4f);
    EXPECT_EQ(closings, 0);
    Run(0.3f);
    EXPECT_EQ(closings, 1);

    bubble.Show("Tap me", 30, true);
    // With true the bubble may be tapped away, but not before it is fully open. This early tap is
    // ignored, and the same tap a second later closes it long before its 30 seconds are over.
    TapNode("Skip");
    Run(1);
    EXPECT_EQ(bubble.Label->Alpha(), 1);
    TapNode("Skip");
    Run(0.7f);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(bubble.Node()->IsActive());
}

TEST_F(Popups, ThePauseMenuStopsTimeUntilAButtonIsPressed) {
    RegisterButtons("UI/Game/NodeTemplates/UIPause", {"BtnPlayAgain", "BtnResume", "BtnHome"});
    bool isPaused = false;
    UIPause::OnPauseChanged.Add(nullptr, [&](bool paused) { isPaused = paused; });
    for (const auto& [button, scene] :
         {std::pair{"BtnResume", "P001"}, {"BtnPlayAgain", "P001"}, {"BtnHome", kHubSceneName}}) {
        UIPause::Show();
        // Time::Scale is 0 here, yet the menu has to finish opening, so its animation cannot
        // depend on scaled time.
        Run(1);
        EXPECT_TRUE(isPaused && Time::Scale() == 0);
        TapNode(button);
        // Checked right after the tap, with no Run between: the pause ends with the press and not
        // with the closing animation or the scene change.
        EXPECT_TRUE(!isPaused && Time::Scale() == 1);
        Run(0.5f);
        AwaitScene(scene);
        EXPECT_FALSE(SceneNode::Find("UIPause"));
    }
}

TEST_F(Popups, TheResultFinishesOnceByTouchOrByTime) {
    plain::RegisterPopup("UI/Game/NodeTemplates/EvaluatePopup", [](SceneNode& content) {
        for (const char* name : {"Ranking_1", "Ranking_2", "Ranking_3", "Num"}) Part<Label>(content, name);
        Touchable<DragObject>(content, "TouchBoard");
    });
    // The result finishes by itself between 4.5 and 4.7 seconds. In the first case the tap
    // finishes it, and the 4 seconds after that pass the automatic moment without a second call.
    // In the second it has already finished, and the tap adds nothing.
    for (const auto& [wait, finishedByThen] : {std::pair{4.5f, 0}, {4.7f, 1}}) {
        int finishes = 0;
        const auto* popup = EvalutePopup::Popup(EvalutePopup::Ranking::Ranking_2, 10, [&] { ++finishes; });
        Run(wait);
        // The layout holds all three ranking labels, so finding just the second shows that the
        // popup hid the others.
        EXPECT_TRUE(SceneNode::Find("Ranking_2") && !SceneNode::Find("Ranking_1"));
        EXPECT_EQ(finishes, finishedByThen);
        TapNode("TouchBoard");
        Run(4);
        EXPECT_EQ(finishes, 1);
        popup->Node()->DestroyNow();
    }
}

TEST_F(Popups, TheKeypadCollectsDigitsAndTheOfferSaysThatThereIsNoNetwork) {
    RegisterButtons("UI/Game/NodeTemplates/UICheck", {"Btn04", "Btn00", "ButtonGetFree"});
    UICheck* keypad = UICheck::Show();
    // The registered layout has buttons only, so the input field is made and linked by hand before
    // any key is tapped.
    keypad->mInput = Part<InputField>(*keypad->Node(), "Input");
    Run(1);
    for (const char* button : {"Btn04", "Btn00", "ButtonGetFree"}) TapNode(button);
    EXPECT_EQ(keypad->mInput->Value(), "40");
    EXPECT_EQ(Game().mDialogBox->Label->Text(), Game().GetString(1095));
}

TEST_F(Popups, AMessageBoxAnswersOnceAndGoes) {
    Resources::RegisterTemplate("UI/Base1/NodeTemplates/MessageBox", [](SceneNode& root) {
        auto* box = root.Add<MessageBoxDialog>();
        box->Mask = Part<Sprite>(root, "Mask");
        SceneNode& content = *Part<Widget>(root, "Content")->Node();
        box->LabelText = Part<Label>(content, "Text");
        // Yes and No stand 150 to either side of Ok, so no tap can land on the wrong button.
        box->ButtonYes = Touchable<Button>(content, "Yes", {-150, 0});
        box->ButtonNo = Touchable<Button>(content, "No", {150, 0});
        box->ButtonOK = Touchable<Button>(content, "Ok");
    });
    using Result = MessageBoxDialog::MessageBoxResult;
    std::vector<Result> answers;
    const Handle<MessageBoxDialog> box = MessageBoxDialog::ShowMessageYesNo(
        "Sure?", [&](Result answer) { answers.push_back(answer); }, 0.5f);
    Run(1);
    EXPECT_FALSE(SceneNode::Find("Ok"));
    TapNode("No");
    // The box is already closing after No; a second answer here would add an element to the
    // vector.
    TapNode("Yes");
    Run(0.5f);
    EXPECT_EQ(answers, std::vector{Result::No});
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace fw
