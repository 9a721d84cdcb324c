#pragma once

#include "engine/scene/SceneNode.h"
#include "engine/ui/Sprite.h"

/// The roots, anchors and plain pictures that an interface is hung on.
namespace fw::kit {

/// Covers the widest screen from any of its corners.
inline constexpr Vector2 kBeyondScreen{6000, 3000};
/// From the screen's edges to the middle of a round button in a corner.
inline constexpr float kCornerInset = 66;

/// A UI root and its anchors, which are named "Screen_TopLeft" and so on.
struct UiScreen {
    SceneNode* Root;
    SceneNode* TopLeft;
    SceneNode* Top;
    SceneNode* TopRight;
    SceneNode* Left;
    SceneNode* Center;
    SceneNode* Right;
    SceneNode* BottomLeft;
    SceneNode* Bottom;
    SceneNode* BottomRight;
};

/// A scene's "UI Root" with its camera and all nine anchors.
UiScreen AddUiRoot();

/// An empty node.
SceneNode* AddGroup(SceneNode* parent, std::string name, const Vector2& at = {});
/// An empty node that keeps to a side of the screen.
SceneNode* AddAnchor(SceneNode* parent, std::string name, Side side, const Vector2& offset = {});
/// A node with a panel: all below it is drawn over the panels of lower depth, and fades with it.
SceneNode* AddLayer(SceneNode* parent, std::string name, int depth);

/// A sprite at its own size, or at `size`.
Sprite* AddPicture(SceneNode* parent, std::string name, const std::string& sprite, const Vector2& at = {},
                   const Vector2& size = {});
/// A sprite, named like its picture, scaled so that its longer side is `extent`.
Sprite* AddIcon(SceneNode* parent, const std::string& sprite, const Vector2& at, float extent);
/// One colour over the whole screen, wherever it hangs. It takes no touch until it is given a collider.
Sprite* AddVeil(SceneNode* parent, std::string name, const Color& color);
/// Unseen, with a collider.
Widget* AddTouchArea(SceneNode* parent, std::string name, const Vector2& at, const Vector2& size);

}  // namespace fw::kit
