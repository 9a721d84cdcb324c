/*
 * Draws one icon of the ring and decides what a tap on it does. SetLock copies name, picture and
 * lock state from GameTemplate and GameManager, and OnClick then relies on that cached state, so
 * SetLock has to run again after a game is opened. Shake and ShowEffect both start the
 * background's spin; HideEffect ends it together with a wobble that is pending or playing.
 */
#include "ponies/ring/GameEnterBoxItem.h"

#include "core/progress/GameManager.h"
#include "core/utils/Nodes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweeners.h"
#include "tables/GameTemplate.h"
#include "toolkit/widgets/ButtonEffect.h"

namespace fw {
namespace {

using ToolUtils::FindComponent;

constexpr std::string_view kShake = "OnShake";
constexpr float kShakeDelay = 0.3f;

}  // namespace

GameEnterBoxItem* GameEnterBoxItem::Generate(std::string key, SceneNode* parent) {
    SceneNode* node =
        ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/Main/GameIconTemplate", parent, true);
    node->SetName(key);
    auto* item = node->Add<GameEnterBoxItem>();
    // Moved last, because SetName above still needs the key.
    item->Key = std::move(key);
    return item;
}

void GameEnterBoxItem::Awake() {
    mButton = Node()->Get<Button>();
    mButton->OnClick.Add(this, [this] { OnClick(); });
    mIcon = FindComponent<Sprite>(Node(), "Icon");
    mIconGray = FindComponent<Sprite>(Node(), "Icon_Gray");
    mIconBg = FindComponent<RotationTweener>(Node(), "Icon_Bg");
    mLabName = FindComponent<Label>(Node(), "LabelName");
}

void GameEnterBoxItem::SetLock() {
    const GameManager& game = GameManager::Instance();
    // The row is used without a null test, so Key must name a row of GameTemplate, as the ring's
    // keys do.
    const GameTemplate* row = GameTemplate::Tem(Key);
    mLabName->SetText(game.GetString(row->NameId));
    mEnable = game.IsGameOpened(Key);
    mIcon->SetSpriteName(row->EnableIcon);
    mButton->SetNormalSprite(row->EnableIcon);
    mIconGray->Node()->SetActive(!mEnable);
}

void GameEnterBoxItem::OnClick() {
    // The last place of the ring only announces a game.
    if (Key == PageName(PageNumber::P005)) return;
    // The ring listens here and answers by shaking the icon of the furthest open game, not this
    // one.
    if (!mEnable) return OnClickDisableItem.Raise(Key);

    GameManager& game = GameManager::Instance();
    game.EnterGame(Key);
    // Entering a first game ends the ring's first-run hints; a later guide stage is left as it is.
    if (game.GetGameGuide() == GameGuide::First) game.SetGameGuide(GameGuide::Second);
}

void GameEnterBoxItem::Shake() {
    // Repeated taps restart the 0.3 s wait instead of queueing several wobbles.
    CancelCalls(kShake);
    CallAfter(kShake, kShakeDelay, [this] { OnShake(); });
    mIconBg->SetEnabled(true);
}

void GameEnterBoxItem::OnShake() {
    ButtonEffect::Wobble(*Node());
}

void GameEnterBoxItem::ShowEffect() {
    if (GameManager::Instance().IsLastOpenedGame(Key)) mIconBg->SetEnabled(true);
}

void GameEnterBoxItem::HideEffect() {
    mIconBg->ResetToBeginning();
    mIconBg->SetEnabled(false);
    // The wobble works on the node's scale, and would bring a closed ring's icon back to full size.
    CancelCalls(kShake);
    // The node may have no ClipPlayer, hence the test.
    if (auto* wobble = Node()->Get<ClipPlayer>()) wobble->Stop();
}

}  // namespace fw
