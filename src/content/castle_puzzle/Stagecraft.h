#pragma once

#include <functional>
#include <vector>

#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Shapes.h"

namespace fw {
class BoxCollider;
class Camera;
}  // namespace fw

/// What the castle puzzle's sets have in common.
namespace fw::content::castle {

using namespace kit;

/// A big mesh that is built while the loading screen shows.
struct Backdrop {
    const char* Path;
    Shape (*Make)();
};

SceneNode* AddBackdrop(SceneNode* parent, const Backdrop& backdrop, std::string_view shader = "Lit");

/// A child in which a set is modelled facing the front, though its camera looks along the world's -z.
SceneNode* AddTurnedFrame(SceneNode* part, std::string name);
/// While the frame is shown, the house light falls on it from the front left. Indoors it is warmer.
void Illuminate(SceneNode* frame, bool isIndoors);

/// An empty node that looks from one point of its parent at another.
SceneNode* AddViewpoint(SceneNode* parent, std::string name, const Vector3& from, const Vector3& at);
/// A camera there, which delivers touches.
Camera* AddSetCamera(SceneNode* parent, std::string name, const Vector3& from, const Vector3& at,
                     float fieldOfView);
BoxCollider* AddBox(SceneNode* node, const Vector3& size, const Vector3& center = kZero);
/// An unseen upright sheet; as a drag surface it lets what is before it be dragged in its own plane.
SceneNode* AddSheet(SceneNode* parent, std::string name, const Vector3& position);

/// Runs `step` late in each frame in which the node is active.
void EachFrame(SceneNode* node, std::function<void()> step);
/// Switches a child on and off by a condition.
void ShowWhile(SceneNode* node, std::function<bool()> condition);
/// The same, but never while touches are off, so that no hint gets into a snapshot.
void HintWhile(SceneNode* node, std::function<bool()> condition);

/// A node for widgets in the world, on which 200 units are one of its parent's.
SceneNode* AddSignboard(SceneNode* parent, std::string name, const Vector3& position);
/// A hand that taps each of the spots in turn.
void AddHoppingHand(SceneNode* parent, std::vector<Vector2> spots);
/// A hand that shows a drag, over and over. `findStart` is asked when the hand first shows.
void AddSlidingHand(SceneNode* parent, std::function<Vector2()> findStart, const Vector2& to);
/// A bobbing question mark.
void AddQuestion(SceneNode* parent, const Vector2& at, float phase = 0);

/// A soft, slowly breathing light that faces the front.
SceneNode* AddHalo(SceneNode* parent, const Vector3& position, float radius, const Color& color);

}  // namespace fw::content::castle
