#pragma once

#include <optional>

#include "core/pages/PMiniGame.h"

namespace fw {

/// The controller of the runner's scenes. It puts the selected pony in the place of "PlayerPos" below "Art",
/// wires "BtnMain" and "BtnFashion", and pays for the run when it ends.
class GamePlayScene : public PMiniGame {
public:
    /// The game of the ring that this scene completes.
    PageNumber mCurPage = PageNumber::P001;

    PageNumber GetPageNum() const override { return mCurPage; }
    void OnGameEnd(float coins);
    void OnClickGoback() override;
    void OnClickPause() override;
    /// These two leave without a payout, and do nothing once the run has ended: its own ending is paid.
    void OnClickMain();
    void OnClickFashion();

private:
    struct Payout {
        int Exp = 0;
        int Gems = 0;
    };

    void SuperStart() override;
    void InitPlayer();
    /// The first ending counts; a later one only cuts the wait short.
    void EndRun(int leastExp, int expLimit, int coins);
    bool HasRunEnded() const { return mPayout.has_value(); }

    std::optional<Payout> mPayout;
};

}  // namespace fw
