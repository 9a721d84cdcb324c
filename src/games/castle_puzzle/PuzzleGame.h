#pragma once

#include <string>

#include "engine/scene/SceneNode.h"
#include "games/castle_puzzle/P001Scene.h"
#include "toolkit/touch/DragObject.h"

namespace fw {

/// One of the castle puzzle's games. It lives on the controller's node, so its timed calls go on whichever
/// part is shown.
class PuzzleGame : public Component {
protected:
    P001Scene& Scene() const { return *Node()->Get<P001Scene>(); }

    /// Makes one of the game's own methods a listener.
    template <class Signature, class Game, class Result, class... Args>
    void Listen(Event<Signature>& event, Result (Game::*handler)(Args...)) {
        event.Add(this, std::bind_front(handler, static_cast<Game*>(this)));
    }
};

namespace puzzle {

inline constexpr const char* kItemFolder = "Entities/Items/NodeTemplate/";
inline constexpr const char* kIdleClip = "0004_Idle";
inline constexpr const char* kHoverClip = "0009_Fly_Idle";
inline constexpr const char* kFlightClip = "0010_Fly_Straight";
/// The fades into a clip, in seconds.
inline constexpr float kSlowFade = 0.6f;
inline constexpr float kQuickFade = 0.15f;

/// The descendant named by a prefix and a number, such as "PR_Key_0" and 2.
SceneNode* Numbered(const SceneNode* parent, std::string_view prefix, int number);
/// Nothing for a node without a collider.
void EnableCollider(SceneNode* node, bool enable);
/// A drag component that neither shifts nor turns its node at a press, but lets it swell.
DragObject* AddSwellingTouch(SceneNode* node, bool canDragMove);
/// Where the touch being handled is, in screen pixels.
Vector2 TouchPoint();
/// How far that touch is above a screen point, in UI units.
float RiseAbove(const Vector2& screenPoint);

}  // namespace puzzle
}  // namespace fw
