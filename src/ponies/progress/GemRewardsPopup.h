#pragma once

#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

class DragObject;
class Entity;

/// The gem chest at the end of a small game. It opens at a touch or after 6 s, and reports 2.3 s later. It
/// pays nothing itself and never hides.
///
/// The template "UI/Game/NodeTemplates/GemRewardsPopup" holds "Box" (a ClipPlayer with "Idle" and "Open"),
/// "EffectRoot", the DragObject "TouchBoard" and the widget "Gift_coin" with the Label "CoinNum", which rises
/// from (0, -80, -300) to (0, 60, -300).
class GemRewardsPopup : public PopupBoxBase {
public:
    /// Without the template it calls back at once and gives null.
    static GemRewardsPopup* Popup(int gemNum, Action callback);

    Event<void()> OnCompleted;
    int GemNum = 0;

protected:
    void SuperStart() override;
    void OnShowedOver() override;

private:
    void BeginOpening();
    void RevealGift();

    Handle<DragObject> mTouchBoard;
    Handle<Widget> mRewardsItem;
    Handle<Entity> mBox;
};

}  // namespace fw
