/*
 * Runs the bar through its life: Start empties it and calls Show, the finished slide starts a tick
 * each second, and the tick after the last filling step calls Hide. Both slides go through
 * SlideTo, which stops the ticks first, so time does not advance while the bar moves.
 */
#include "toolkit/widgets/MainProgressBar.h"

#include "core/utils/Nodes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace fw {
namespace {

constexpr float kShownHeight = 120;
constexpr float kSlideSeconds = 0.5f;
constexpr const char* kTick = "TickPerSecond";

}  // namespace

MainProgressBar* MainProgressBar::Generate() {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/P008/ProgressBar",
                                                         SceneNode::Find("UI Root/Screen_Bottom"), true);
    return node ? node->Add<MainProgressBar>() : nullptr;
}

void MainProgressBar::Start() {
    mValueSpr = ToolUtils::FindComponent<Sprite>(Node(), "front");
    mValueSpr->SetFillAmount(0);
    Show();
}

void MainProgressBar::Show() {
    SlideTo(kShownHeight, [this] { CallEvery(kTick, 0, 1, [this] { TickPerSecond(); }); });
}

void MainProgressBar::Hide() {
    SlideTo(0, [this] {
        // Listeners run before the node is destroyed, so they can still use the bar.
        OnHide.Raise();
        Node()->Destroy();
    });
}

void MainProgressBar::TickPerSecond() {
    if (mCurTime >= max_Time) {
        Hide();
        return;
    }
    // The first tick fills 1/120 and the 120th fills it whole; the next one finds mCurTime at
    // max_Time and hides the bar.
    mValueSpr->SetFillAmount(static_cast<float>(++mCurTime) / max_Time);
}

void MainProgressBar::SlideTo(float height, Action onArrived) {
    CancelCalls(kTick);
    Tweens::Kill(Node());
    Tweens::MoveLocal(Node(), {0, height, 0}, kSlideSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete(std::move(onArrived));
}

}  // namespace fw
