#pragma once

#include "games/castle_puzzle/PuzzleGame.h"
#include "tests/support/GameTest.h"
#include "toolkit/popups/DialogBox.h"

namespace fw {

/// The real scene "P001", from its first line on.
class PuzzleTest : public GameTest {
protected:
    void Enter() {
        Boot();
        GoTo("P001");
    }

    /// With the pony before the castle and the story held there.
    void EnterAndStay() {
        Enter();
        ASSERT_TRUE(RunUntil([] { return Scene().mDialogBox->HideDialogCallback.HasListeners(); }));
        Scene().mDialogBox->HideDialogCallback.Clear();
        Scene().mDialogBox->Hide();
    }

    static P001Scene& Scene() { return static_cast<P001Scene&>(*Game().Pbase); }
    static bool IsTouchable(const SceneNode* node) { return node->Get<Collider>()->IsEnabled(); }

    void AwaitNode(std::string_view path) {
        ASSERT_TRUE(RunUntil([&] {
            const SceneNode* node = SceneNode::Find(path);
            return node && node->IsActive();
        })) << "Never saw "
            << path;
    }

    /// Presses one node and moves to another, without letting go.
    void Carry(const SceneNode* from, const Vector2& to) {
        Press(PixelOf(from));
        MoveTo(to, 0.6f);
        Run(0.25f);
    }
};

}  // namespace fw
