/*
 * Runs a ring menu: a node in the corner flies to the middle of the screen and spreads one icon
 * per GameTemplate row, then folds back. Start builds the button, the mask and the icons; later
 * taps, Open and the mask end in Show or Hide, which flip mIsOpened at once while the tweens catch
 * up. Icons fan out when the flight completes, and the closing events wait on a delayed call, so
 * each direction first stops what the other left pending. During the first run the same steps move
 * the GuidePlanel hint between the button and the first icon.
 */
#include "ponies/ring/GameEnterBox.h"

#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/DelayAction.h"
#include "core/utils/Nodes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "ponies/ring/GameEnterBoxItem.h"
#include "ponies/ring/GuidePlanel.h"
#include "tables/GameTemplate.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr std::string_view kHideOver = "OnHideOver";
const Vector3 kCornerPlace{-100, 100, 0};
constexpr float kFlightTime = 0.6f;
constexpr float kFanTime = 0.3f;
/// Real seconds: the flight and the fan.
constexpr float kHintDelay = 0.9f;

bool IsFirstRun() {
    return GameManager::Instance().GetGameGuide() == GameGuide::First;
}

void SendItem(SceneNode* item, const Vector3& place, const Vector3& scale, Ease ease) {
    // The ring can be reversed while its icons still move, and two tweens would then pull the same
    // icon to different places.
    Tweens::Kill(item);
    Tweens::MoveLocal(item, place, kFanTime).SetEase(ease);
    Tweens::Scale(item, scale, kFanTime).SetEase(ease);
}

}  // namespace

GameEnterBox* GameEnterBox::Generate(Action onFirstHide) {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/Main/GameEnterBox",
                                                         SceneNode::Find("UI Root/Screen_BottomRight"), true);
    auto* box = node->Add<GameEnterBox>();
    box->OnFirstHide.Add(box, std::move(onFirstHide));
    node->SetLocalPosition(kCornerPlace);
    return box;
}

void GameEnterBox::Start() {
    mBackground = ToolUtils::FindComponent<Button>(Node(), "Background");
    mBackground->OnClick.Add(this, [this] { OnClickGameButton(); });
    mRoot = Node()->FindDescendant("Root");
    mEventMask = ToolUtils::FindComponent<DragObject>(Node(), "EventMask");
    mEventMask->OnTouchBegin.Add(this, [this](DragObject* sender) { return OnTouchEventMaskBegin(sender); });
    mEventMask->Node()->SetActive(false);

    // The icons keep the order of the table, so the first row is the one GetFirstItemPos points
    // at. At scale zero they stay unseen until FanOut.
    for (const GameTemplate& game : GameTemplate::Dic()) {
        GameEnterBoxItem* item = GameEnterBoxItem::Generate(game.key, mRoot);
        item->Node()->SetLocalScale(kZero);
        item->OnClickDisableItem.Add(this, [this](const std::string& key) { OnClickDisableItem(key); });
        mItems.emplace_back(item);
    }
    if (IsFirstRun()) GuidePlanel::Show(mBackground->Node()->Position(), false, GuidePlanel::Finger_Move::Up);
}

void GameEnterBox::Open(bool open) {
    // mIsOpened changes when a move starts, so asking for the direction already under way does
    // nothing.
    if (open != mIsOpened) OnClickGameButton();
}

Vector3 GameEnterBox::GetFirstItemPos() const {
    // The position is the current one, so it shifts while the ring flies or fans. With no icons,
    // at() throws.
    return mItems.at(0)->Node()->Position();
}

void GameEnterBox::OnClickGameButton() {
    mIsOpened ? Hide() : Show();
    Common::PlaySoundEffect("Common:button");
}

bool GameEnterBox::OnTouchEventMaskBegin(DragObject* sender) {
    // Goes straight to Hide, so closing through the mask makes no button sound.
    Hide();
    sender->RemoveEventFocus();
    return true;
}

void GameEnterBox::OnClickDisableItem(const std::string& /*key*/) {
    const std::string furthest = GameManager::Instance().GetLastOpenedGame();
    for (GameEnterBoxItem* item : mItems) {
        if (item->Key == furthest) item->Shake();
    }
}

void GameEnterBox::Show() {
    mIsOpened = true;
    // Reopening during a close must drop its pending call, or OnHide would be raised with the ring
    // open.
    CancelCalls(kHideOver);
    mEventMask->Node()->SetActive(true);
    const Vector2 screen = glm::trunc(UiRoot::ScreenSize());
    Tweens::Kill(Node());
    // Places are relative to the bottom right corner, so half the width to the left and half the
    // height up is the middle: 1280 by 720 gives (-640, 360).
    Tweens::MoveLocal(Node(), {screen.x * -0.5f, screen.y * 0.5f, 0}, kFlightTime)
        .SetEase(Ease::OutBack)
        .OnComplete([this] { FanOut(); });

    if (!IsFirstRun()) return;
    GuidePlanel::Hide();
    // The delay is kFlightTime plus kFanTime, 0.6 + 0.3, and the position is read when it runs
    // out, once the first icon has settled.
    mHintMove =
        ToolUtils::AddDelayAction(this, kHintDelay, [this] { GuidePlanel::ShowNext(GetFirstItemPos()); });
}

void GameEnterBox::FanOut() {
    // The negative step goes clockwise from the right. Four icons land at (220, 0), (0, -220),
    // (-220, 0) and (0, 220).
    const float step = -kTau / static_cast<float>(mItems.size());
    float angle = 0;
    for (GameEnterBoxItem* item : mItems) {
        SendItem(item->Node(), Vector3(std::cos(angle), std::sin(angle), 0) * kRadius, kOne, Ease::OutBack);
        item->ShowEffect();
        // Read again at every opening, so a game opened since the last time loses its veil.
        item->SetLock();
        angle += step;
    }
}

void GameEnterBox::Hide() {
    mIsOpened = false;
    mEventMask->Node()->SetActive(false);
    for (GameEnterBoxItem* item : mItems) {
        SendItem(item->Node(), kZero, kZero, Ease::InBack);
        item->HideEffect();
    }
    Tweens::Kill(Node());
    Tweens::MoveLocal(Node(), kCornerPlace, kFlightTime).SetEase(Ease::InBack).OnComplete([this] {
        if (IsFirstRun()) GuidePlanel::ShowNext(mBackground->Node()->Position());
    });
    CancelCalls(kHideOver);
    CallAfter(kHideOver, kFlightTime, [this] { OnHideOver(); });

    // The hint would be left pointing at the lawn: it goes back to the button with the ring.
    mHintMove.Kill();
    if (IsFirstRun()) GuidePlanel::Hide();
}

void GameEnterBox::OnHideOver() {
    // The flag is cleared before the event goes out, so a listener that causes another close
    // cannot get a second first time.
    if (std::exchange(mIsFirstHide, false)) OnFirstHide.Raise();
    OnHide.Raise();
}

}  // namespace fw
