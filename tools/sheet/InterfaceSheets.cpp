/*
 * Draws the interface screens, each over the same page with a pony on it. A view builds that page,
 * calls up its screen half a second later and is taken once the seconds given for that screen have
 * passed. The steps find each other's nodes by name, so renaming Stand here breaks the views that
 * look it up.
 */
#include "content/kit/Daylight.h"
#include "content/kit/Layout.h"
#include "content/kit/Models.h"
#include "content/kit/Scenery.h"
#include "core/pages/PMiniGame.h"
#include "core/progress/GameManager.h"
#include "core/utils/DelayAction.h"
#include "ponies/Player.h"
#include "ponies/progress/GemRewardsPopup.h"
#include "ponies/progress/LevelRewardsPopup.h"
#include "ponies/progress/LevelUpPopup.h"
#include "toolkit/popups/Dialogs.h"
#include "toolkit/popups/EvalutePopup.h"
#include "toolkit/popups/MessageBoxDialog.h"
#include "toolkit/popups/UIPause.h"
#include "toolkit/touch/DragObject.h"
#include "tools/sheet/Sheet.h"

namespace fw::kit {
namespace {

constexpr int kPony = 1001;

class BarePage : public PMiniGame {
    PageNumber GetPageNum() const override { return PageNumber::P001; }
};

void BuildPage() {
    AddDaylight(nullptr);
    AddWorldCamera({0, 1.6f, -6}, {0, 0.9f, 0});
    AddShape(nullptr, "Ground", Ground() + HillRing(115, 11, kLeaf));
    Player::Create(Place(AddNode(nullptr, "Stand"), kZero, 210));
    AddUiRoot();
    SceneNode::Create("Page")->Add<BarePage>();
}

// Raises the board's event itself in place of a real touch. The popup must have made its
// TouchBoard within the 1.6 s; of the 2.9 s of level-gift, 1.3 s are then left for what the touch
// sets off.
void TouchBoardSoon() {
    ToolUtils::AddDelayAction(nullptr, 1.6f, [] {
        auto* board = SceneNode::Find("TouchBoard")->Get<DragObject>();
        board->OnTouchBegin.Raise(board);
    });
}

// The gifts run from level 3 to the level 4 passed to the popup, so these numbers have to change
// together.
void ShowLevelUp() {
    LevelUpPopup::Popup(kPony, 4, LevelGifts::Between(kPony, 3, 4), {}, {});
}

void ShowTips() {
    auto* pony = SceneNode::Find("Stand")->GetInChildren<Player>();
    // Without a pony the view just shows the bare page.
    if (!pony) return;
    pony->ShowDialogue(Words("Hello!", "你好！"));
    pony->SetRight(3);
}

/// Each screen as it looks that many seconds after it was called up.
const NamedSheet kInterface("interface", [](Sheet& sheet) {
    GameManager& game = GameManager::Instance();
    // Set once for the whole sheet; the recipe does not reset them between views.
    game.SetGemCount(1250);
    game.SetPlayerExp(kPony, 75);
    const auto show = [&](const std::string& name, float seconds, const Action& open) {
        // The builder holds open by reference, and that lives only as long as this call to show,
        // so it has to be run before AddView returns.
        sheet.AddView(
            name,
            [&] {
                BuildPage();
                ToolUtils::AddDelayAction(nullptr, 0.5f, open);
            },
            0.5f + seconds);
    };
    show("flight", 0.6f, [&] { game.AddGem(SceneNode::Find("Stand"), 30); });
    show("dialog", 2, [&] { game.ShowDialog(1096, 5); });
    show("tips", 0.3f, ShowTips);
    show("gifts", 3, [] { LevelRewardsPopup::Popup(kPony); });
    show("level-up", 2, ShowLevelUp);
    show("level-gift", 2.9f, [] { ShowLevelUp(), TouchBoardSoon(); });
    show("chest", 2, [] { GemRewardsPopup::Popup(50, {}); });
    show("chest-open", 2.7f, [] { GemRewardsPopup::Popup(50, {}), TouchBoardSoon(); });
    show("info", 2, InfoDialog::ShowDialog);
    show("offer", 2, [] { UIGetFreeVideo::Show(); });
    show("result", 3, [] { EvalutePopup::Popup(EvalutePopup::Ranking::Ranking_2, 10, {}); });
    show("keypad", 2, [] { UICheck::Show(); });
    show("message", 2, [&] { PlayerMsgBox::Popup(kPony, game.GetString(1106)); });
    show("question", 2, [&] { MessageBoxDialog::ShowMessageYesNo(game.GetString(1095), {}, 0); });
    show("pause", 2, [] { UIPause::Show(); });
});

}  // namespace
}  // namespace fw::kit
