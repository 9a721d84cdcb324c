#pragma once

#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

/// The runner's pause menu, "UI/Game/NodeTemplates/UIPause". Game time stands still from the end of its show
/// animation until a button is pressed: "BtnPlayAgain" and "ButtonClose" go on with the run, "BtnResume"
/// leaves for the scene "P001" and "BtnHome" for the hub.
class UIPause : public PopupBoxBase {
public:
    /// Raised with true as time stops and with false as it goes on. The runner listens, to hold its play and
    /// its world bend.
    static inline Event<void(bool paused)> OnPauseChanged;

    static UIPause* Show();
    using PopupBoxBase::Show;
    void OnButtonClick(const std::string& name) override;

protected:
    void OnShowedOver() override;
};

/// The same menu in another dress, "UI/Game/NodeTemplates/UIGame".
class UIGame : public UIPause {
public:
    static UIGame* Show();
    using PopupBoxBase::Show;
};

}  // namespace fw
