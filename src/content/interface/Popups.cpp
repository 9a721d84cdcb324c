/*
 * Builds the plain popups: info, message box, player message, number pad, free gems, pause and the
 * rating after a game. Each builder starts from the common popup frame and fills the content node
 * it gets back. Labels without text and buttons without a caption are left empty here. The names
 * given to the nodes are how other code can find them, so they should change only together with
 * their users.
 */
#include "content/interface/Interface.h"
#include "content/interface/Trimmings.h"
#include "content/kit/Motions.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "toolkit/popups/Dialogs.h"
#include "toolkit/popups/MessageBoxDialog.h"

namespace fw::content {
namespace {

using namespace kit;

void BuildInfoDialog(SceneNode& root) {
    const Vector2 size(800, 600);
    SceneNode* content = AddPopupFrame(root, size, "", kLilac);
    AddIcon(content, LogoSprite(), {0, 146}, 500);

    const std::pair<const char*, std::string> pastimes[] = {{"IconDress", Words("Dress up", "换装")},
                                                            {"IconCastle", Words("Build", "建城堡")},
                                                            {"IconRun", Words("Run", "跑酷")}};
    const Color colors[] = {kBlush, kMint, kSky};
    for (int i = 0; i < 3; ++i) {
        // Columns at -190, 0 and 190.
        const Vector2 at(static_cast<float>(i - 1) * 190, -60);
        AddPicture(content, "Well", WellSkin({160, 170}, Lighter(colors[i], 0.2f)), at);
        // Start offsets of 0, 1/3 and 2/3 keep the three icons from bobbing in step.
        Bob(AddIcon(content, pastimes[i].first, at + Vector2(0, 22), 104)->Node(), 3, 2,
            static_cast<float>(i) / 3);
        AddText(content, "Pastime", pastimes[i].second, at - Vector2(0, 54), {146, 40}, 29);
    }
    AddText(content, "Motto",
            Words("Play with your ponies, collect gems\nand watch them grow!",
                  "和小马一起玩耍，收集宝石，\n陪它们一起长大！"),
            {0, -200}, {520, 76}, 28);

    AddRoundButton(content, "ButtonFacebook", "IconLike", kCornflower, {-312, -210}, 64);
    AddRoundButton(content, "ButtonRate", "IconStar", kViolet, {312, -210}, 64);
    AddCloseButton(content, "ButtonClose", size);
}

void BuildPlayerMsgBox(SceneNode& root) {
    const Vector2 size(820, 360);
    SceneNode* content = AddPopupFrame(root, size, "");
    AddPonyMedal(content, "PlayerIcon", {-245, 0}, 200, MedalFace::Emblem);
    AddText(content, "DressDescription", "", {105, 0}, {460, 220}, 38);
    AddCloseButton(content, "BtnClose", size);
}

void BuildKeypad(SceneNode& root) {
    const Vector2 size(740, 540);
    SceneNode* content = AddPopupFrame(root, size, TableText(1035), kSky);
    AddPicture(content, "Well", WellSkin({440, 84}, Lighter(kSky, 0.5f)), {0, 125});
    Label* digits = AddText(content, "Input", "", {0, 123}, {400, 70}, 52);
    // The field sits on the label's own node and writes into that label, and the UICheck on the
    // root gets a pointer to it.
    auto* input = digits->Node()->Add<InputField>();
    input->SetLabel(digits);
    root.Add<UICheck>()->mInput = input;

    for (int key = 0; key < 10; ++key) {
        // Keys run from 1 to 9 and end with 0, since the last one gives (9 + 1) % 10 = 0.
        const std::string digit = std::to_string((key + 1) % 10);
        // Two rows of five, with columns from -240 to 240. Key 7 bears the digit 8 and has 7 % 5 -
        // 2 = 0, so it stands in the middle of the lower row as "Btn08".
        const Vector2 at((key % 5 - 2) * 120, key < 5 ? 0 : -124);
        Button* button = AddTileButton(content, "Btn0" + digit, "", kRainbow[key % 6], at, Vector2(110));
        AddLabel(button->Node(), "Label", digit, {0, 4}, {80, 80}, 60);
    }
    AddCloseButton(content, "ButtonClose", size);
}

void AddGemHeap(SceneNode* parent, const Vector2& at) {
    // Added first, to lie behind the gems.
    AddRays(parent, at, 300, kGold);
    // x, y, size and tilt.
    for (const Vector4& gem : {Vector4(-78, -22, 92, 22), Vector4(78, -22, 92, -22), Vector4(0, 0, 140, 0)}) {
        // Only x and y of the vector go into the place. The two outer gems lean in opposite
        // directions, and the large one comes last, as it overlaps both: they reach in to 78 - 46
        // = 32 and it reaches out to 70.
        AddIcon(parent, "IconGem", at + Vector2(gem), gem.z)->Node()->SetLocalEuler({0, 0, gem.w});
    }
    AddTwinkles(parent, at + Vector2(0, 30), {380, 110}, 6, kGold);
}

void BuildFreeGems(SceneNode& root) {
    const Vector2 size(700, 560);
    SceneNode* content = AddPopupFrame(root, size, TableText(1059));
    AddGemHeap(content, {0, 82});
    AddText(content, "Offer", TableText(1060), {0, -48}, {580, 70}, 36);
    AddPillButton(content, "ButtonGetFree", "IconVideo", TableText(1064), kGold, {0, -156},
                  {280, kButtonSize});
    AddCloseButton(content, "ButtonClose", size);
}

/// "BtnPlayAgain" goes on with the run, and "BtnResume" leads to the castle puzzle.
void BuildPauseMenu(SceneNode& root, const std::string& title, const Color& color) {
    // Both pause templates share this layout and differ only in title and colour, so a change here
    // shows in both.
    const Vector2 size(700, 400);
    SceneNode* content = AddPopupFrame(root, size, title, color);
    AddRoundButton(content, "BtnHome", "IconHome", kTangerine, {-205, -30}, 136);
    AddRoundButton(content, "BtnPlayAgain", "IconPlay", kLeaf, {0, -22}, 204);
    AddRoundButton(content, "BtnResume", "IconCastle", kSky, {205, -30}, 136);
    AddCloseButton(content, "ButtonClose", size);
}

void BuildEvaluation(SceneNode& root) {
    SceneNode* content = AddPopupFrame(root, {640, 470}, Words("Well done!", "真棒！"), kGold);
    AddRays(content, {0, 40}, 330, kGold);
    for (int rank = 1; rank <= 3; ++rank) {
        // The three groups lie on the same spot, one for each result, so they read properly only
        // when a single one is showing. Rank 1 is the best, with three stars.
        SceneNode* stars = AddGroup(content, fmt::format("Ranking_{}", rank), {0, 40});
        for (const int place : {-1, 1, 0}) {
            // Place + 2 numbers the stars 1 to 3 from the left, and 4 - rank is how many are won.
            // For rank 2 that is two: left (1) and middle (2) are won, and right (3) stays empty.
            const bool isWon = place + 2 <= 4 - rank;
            const auto side = static_cast<float>(place);
            SceneNode* star = AddIcon(stars, isWon ? "IconStar" : "IconStarEmpty",
                                      {side * 156, place == 0 ? 20 : -8}, place == 0 ? 176 : 136)
                                  ->Node();
            // The outer stars tilt by 16 degrees in opposite directions and the middle one stands
            // upright, as its side is 0.
            star->SetLocalEuler({0, 0, side * -16});
            // Only won stars pulse, each a quarter apart from the next.
            if (isWon) Pulse(star, 0.04f, 1.2f, side / 4);
        }
    }
    // The label takes the name "Num", while the counter around it stays "Gems".
    AddCounter(content, "Gems", "IconGem", {8, -122}, {240, 76})->Node()->SetName("Num");
    AddTouchBoard(content);
}

void BuildMessageBox(SceneNode& root) {
    SceneNode* content = AddPopupFrame(root, {720, 440}, "", kLilac, kDialogDepth);
    content->SetName("Content");
    content->Add<Widget>();
    auto* box = root.Add<MessageBoxDialog>();
    // The mask is made by the popup frame, so this lookup has to come after that call.
    box->Mask = root.FindChild("mask")->Get<Sprite>();
    box->LabelText = AddText(content, "Text", "", {0, 62}, {580, 180}, 40);
    const Vector2 pill(200, kButtonSize);
    box->ButtonNo = AddPillButton(content, "No", "IconClose", "", kCherry, {-130, -102}, pill);
    box->ButtonYes = AddPillButton(content, "Yes", "IconTick", "", kLeaf, {130, -102}, pill);
    // Lies between the other two and overlaps both: it spans -100 to 100, while "No" ends at -30
    // and "Yes" begins at 30. So it is meant to show alone, and they as a pair.
    box->ButtonOK = AddPillButton(content, "Ok", "IconTick", "", kLeaf, {0, -102}, pill);
}

}  // namespace

void RegisterPopups() {
    using Resources::RegisterTemplate;
    const std::string folder = "UI/Game/NodeTemplates/";
    RegisterTemplate("UI/Base/NodeTemplates/InfoDialog", BuildInfoDialog);
    RegisterTemplate("UI/Base1/NodeTemplates/MessageBox", BuildMessageBox);
    RegisterTemplate(folder + "PlayerMsgBox", BuildPlayerMsgBox);
    RegisterTemplate(folder + "UICheck", BuildKeypad);
    RegisterTemplate(folder + "UIGetFreeVideo", BuildFreeGems);
    RegisterTemplate(folder + "EvaluatePopup", BuildEvaluation);
    // The title is made anew for each popup, inside the lambda, and not once at registration.
    RegisterTemplate(folder + "UIPause",
                     [](SceneNode& root) { BuildPauseMenu(root, Words("Paused", "暂停"), kRose); });
    RegisterTemplate(folder + "UIGame", [](SceneNode& root) { BuildPauseMenu(root, TableText(1030), kSky); });
}

}  // namespace fw::content
