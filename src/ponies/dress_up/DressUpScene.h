#pragma once

#include "core/pages/PMiniGame.h"

namespace fw {

/// The dress-up game. The selected pony takes the place of the node "PonyRoot", and the chest slides in.
class DressUpScene : public PMiniGame {
public:
    /// Seconds between two dress changes.
    float DressupMinInterval = 0.3f;

    PageNumber GetPageNum() const override { return PageNumber::P004; }
    /// Completes the game, whether or not anything was changed. It pays nothing.
    void OnClickGoback() override { CompleteGame(0, 0, 0, false); }
    /// The first change turns the back button into a tick.
    void OnDressDone();

private:
    void SuperStart() override;

    bool mIsOkBtnShowd = false;
};

}  // namespace fw
