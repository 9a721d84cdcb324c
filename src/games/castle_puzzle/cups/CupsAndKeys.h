#pragma once

#include <vector>

#include "games/castle_puzzle/PuzzleGame.h"

namespace fw {

class Entity;

/// The shell game: a key lies in one of three lidded cups, they swap places, and the player taps one. The
/// second key found opens the way back to the castle.
///
/// "Part03" holds "CupPopup", "CupRotateRoot" with the three cups as its children, the keys "PR_Key_01" and
/// "PR_Key_02" and their goals "BookPos01" and "BookPos02". A cup has a collider, a DragObject and an Entity,
/// the child "Chest02_a02" (its lid) and the descendant "Bone001", under which a key is hidden.
class CupsAndKeys : public PuzzleGame {
public:
    /// Where, in the world, one of the cups must stand.
    static inline const Vector3 kMiddlePlace{6000.002f, 0.82f, -0.34f};

    /// When the scene is made.
    void Wire();
    /// Under the first curtain.
    void Prepare();
    /// Under the second.
    void Begin();

    static void OpenChest(Entity* cup);
    static void CloseChest(Entity* cup);

    SceneNode* RightCup() const { return mRightCup; }
    /// The seconds that one swap takes.
    float SwapTime() const { return mCupRotateTime; }

private:
    /// Draws the right cup and puts the key in play into it.
    SceneNode* HideKey();
    void RotateCups();
    void Swap(SceneNode* first, SceneNode* second);
    SceneNode* PartnerOf(int index) const;
    void EnableCups(bool enable);
    void CloseCupCover();
    void ShuffleAfter(float closeDelay);

    bool OnCupTouchBegin(DragObject* sender);
    void OnRightGuess();
    void OnWrongGuess(SceneNode* tapped);
    void OfferNextKey();
    void Win();

    Handle<SceneNode> mCupRotateRoot;
    Handle<SceneNode> mCupPopup;
    std::vector<Handle<SceneNode>> mCupList;
    /// Those still to be found; the first is in play.
    std::vector<Handle<SceneNode>> mKeyList;
    Handle<SceneNode> mRightCup;
    /// The cup that a wrong guess left shut.
    Handle<SceneNode> mClosedCup;
    /// Swaps left in this shuffle.
    int mRotateCount = 4;
    int mCupPlayedTimes = 0;
    float mCupRotateTime = 1;
    /// Wrong guesses in a row.
    int mCupWrongTimes = 0;
};

}  // namespace fw
