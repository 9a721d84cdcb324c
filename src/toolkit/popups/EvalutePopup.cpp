/*
 * Shows a run's ranking and gem count, then reports once that the player is done. Popup waits 1 s
 * before showing; when the content has arrived, OnShowedOver arms a touch handler and a 3 s timer,
 * and both lead to DoFinish.
 */
#include "toolkit/popups/EvalutePopup.h"

#include "core/utils/Nodes.h"
#include "engine/ui/Label.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr std::string_view kDoFinish = "DoFinish";
constexpr int kRankings = 3;
constexpr float kShowDelay = 1;
constexpr float kPatience = 3;
/// The scene stays visible.
constexpr float kBarelyDimmed = 0.01f;

}  // namespace

EvalutePopup* EvalutePopup::Popup(Ranking ranking, int gemcount, Action callback) {
    auto* popup = Make<EvalutePopup>("UI/Game/NodeTemplates/EvaluatePopup", "UI Root/Screen_Center");
    if (!popup) return nullptr;
    popup->Show(kShowDelay);
    // Set after Show, which is in time only because SuperStart reads them later.
    popup->CurRanking = ranking;
    popup->GemCount = gemcount;
    popup->OnFinish.Add(popup, std::move(callback));
    return popup;
}

void EvalutePopup::SuperAwake() {
    PopupBoxBase::SuperAwake();
    mMaskAlpha = kBarelyDimmed;
}

void EvalutePopup::SuperStart() {
    for (int index = 0; index < kRankings; ++index) {
        SceneNode* picture = Node()->FindDescendant("Ranking_" + std::to_string(index + 1));
        // The enum counts from 0 and the nodes from 1: Ranking_2 has the value 1 and shows
        // "Ranking_2".
        picture->SetActive(index == static_cast<int>(CurRanking));
    }
    ToolUtils::FindComponent<Label>(Node(), "Num")->SetText(std::to_string(GemCount));
}

void EvalutePopup::OnShowedOver() {
    PopupBoxBase::OnShowedOver();
    mTouchBoard = ToolUtils::FindComponent<DragObject>(Node(), "TouchBoard");
    mTouchBoard->OnTouchBegin.Add(this, std::bind_front(&EvalutePopup::OnTouchMe, this));
    CallAfter(kDoFinish, kPatience, [this] { DoFinish(); });
}

bool EvalutePopup::OnTouchMe(DragObject* sender) {
    sender->RemoveEventFocus();
    DoFinish();
    return false;
}

void EvalutePopup::DoFinish() {
    // Whichever comes first, touch or timer, takes the other away, so OnFinish is not raised
    // twice.
    mTouchBoard->OnTouchBegin.Remove(this);
    CancelCalls(kDoFinish);
    OnFinish.Raise();
}

}  // namespace fw
