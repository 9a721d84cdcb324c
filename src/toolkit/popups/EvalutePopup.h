#pragma once

#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

class DragObject;

/// The result of a run: "UI/Game/NodeTemplates/EvaluatePopup", with the pictures "Ranking_1" to "Ranking_3",
/// the Label "Num" and a DragObject "TouchBoard". It never hides itself.
class EvalutePopup : public PopupBoxBase {
public:
    enum class Ranking { Ranking_1, Ranking_2, Ranking_3 };

    /// Shows after 1 s. Null when the template is missing.
    static EvalutePopup* Popup(Ranking ranking, int gemcount, Action callback);

    Ranking CurRanking = Ranking::Ranking_1;
    int GemCount = 0;
    /// Raised once: at the first touch, or 3 s after it is fully shown.
    Event<void()> OnFinish;

protected:
    void SuperAwake() override;
    void SuperStart() override;
    void OnShowedOver() override;

private:
    bool OnTouchMe(DragObject* sender);
    void DoFinish();

    Handle<DragObject> mTouchBoard;
};

}  // namespace fw
