#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace fw {

class Atlas;
class Component;
class SceneNode;
class ScrollView;
class Sprite;
class UiRoot;
class Widget;

/// Building widgets, working on whole subtrees of them, and two motions of scroll views.
namespace WidgetToolsExtends {

/// Of the active node named "UI Root"; null without one.
UiRoot* GetActiveUIRoot();
SceneNode* GetActiveUIRootSceneNode();

/// A node named like the sprite, with a Button, a collider and the sprite as its child. A click sends the
/// message `clickMethod` to `clickTarget`, if there is one. A null atlas is the default one.
SceneNode* AddButton(SceneNode* parent, const Ref<Atlas>& atlas, const std::string& spriteName, int depth,
                     Component* clickTarget, const std::string& clickMethod);
/// On a new child named like the sprite, at the picture's own size.
Sprite* AddSprite(SceneNode* node, const Ref<Atlas>& atlas, const std::string& spriteName, int depth);
Sprite* CloneSprite(const Sprite* source, SceneNode* parent, int depth);
/// An unseen widget on a new child, which takes every touch that reaches its depth.
Widget* AddTouchBlocker(SceneNode* parent, std::string name, int depth);

/// Fades the widgets of the switched-on nodes out; `stop` first kills their tweens. With `deactivate`,
/// `target` is switched off when the fade of the first widget along the chain of first children ends.
void FadeOutChildren(SceneNode* node, float time, bool stop, bool deactivate, SceneNode* target);
void FadeOutChildren(SceneNode* node, float time, bool stop, bool deactivate);
/// From alpha 0 to 1. `activate` switches on the node, but none below it.
void FadeInChildren(SceneNode* node, float time, bool stop, bool activate);

// These three reach inactive nodes too.

void TintToChildren(SceneNode* node, const Color& color, float time);
void SetChildrenZOrder(SceneNode* node, int offset);
/// For the sprites whose picture `atlas` has.
void ChangeChildrenUISpriteAtlas(SceneNode* node, const Ref<Atlas>& atlas);

/// Hints at more content: shows the far end and, after `delay` seconds, springs back to the start.
void ScrollViewAutoScroll(ScrollView* view, float strength, float delay);
/// Springs from the start to that fraction of the content, but not past its end.
void MoveScrollView(ScrollView* view, float fraction, float strength);

}  // namespace WidgetToolsExtends
}  // namespace fw
