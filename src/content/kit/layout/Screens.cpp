/*
 * Builds the node tree that an interface hangs on. AddGroup makes the node for the other helpers,
 * which then add one component to it and set that up. Pictures, icons and veils go through
 * AddPicture, and AddUiRoot strings nine anchors under one root.
 */
#include "content/kit/layout/Screens.h"

#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/UiRoot.h"

namespace fw::kit {

UiScreen AddUiRoot() {
    SceneNode* root = UiRoot::Create()->Node();
    const auto anchor = [root](const std::string& name, Side side) {
        return AddAnchor(root, "Screen_" + name, side);
    };
    // Filled by position, so the order here has to match the order of the fields in UiScreen.
    return {root,
            anchor("TopLeft", Side::TopLeft),
            anchor("Top", Side::Top),
            anchor("TopRight", Side::TopRight),
            anchor("Left", Side::Left),
            anchor("Center", Side::Center),
            anchor("Right", Side::Right),
            anchor("BottomLeft", Side::BottomLeft),
            anchor("Bottom", Side::Bottom),
            anchor("BottomRight", Side::BottomRight)};
}

SceneNode* AddGroup(SceneNode* parent, std::string name, const Vector2& at) {
    SceneNode* node = SceneNode::Create(std::move(name), parent);
    node->SetLocalPosition({at, 0});
    return node;
}

SceneNode* AddAnchor(SceneNode* parent, std::string name, Side side, const Vector2& offset) {
    // The group stays at its parent's origin, since the side and the offset decide where it goes.
    auto* anchor = AddGroup(parent, std::move(name))->Add<ScreenAnchor>();
    anchor->SetScreenSide(side);
    anchor->SetOffset(offset);
    return anchor->Node();
}

SceneNode* AddLayer(SceneNode* parent, std::string name, int depth) {
    SceneNode* node = AddGroup(parent, std::move(name));
    node->Add<Panel>()->SetDepth(depth);
    return node;
}

Sprite* AddPicture(SceneNode* parent, std::string name, const std::string& sprite, const Vector2& at,
                   const Vector2& size) {
    auto* picture = AddGroup(parent, std::move(name), at)->Add<Sprite>();
    picture->SetSpriteName(sprite);
    // A size of exactly zero stands for the sprite's own size, so a picture cannot be made empty
    // this way.
    picture->SetSize(size == Vector2() ? picture->NativeSize() : size);
    return picture;
}

Sprite* AddIcon(SceneNode* parent, const std::string& sprite, const Vector2& at, float extent) {
    Sprite* icon = AddPicture(parent, sprite, sprite, at);
    // Both sides are scaled by the same factor: a 200 x 100 sprite with an extent of 50 becomes 50
    // x 25. The 1 keeps a sprite without a size from dividing by zero.
    icon->SetSize(icon->Size() * extent / std::max({icon->Width(), icon->Height(), 1.0f}));
    return icon;
}

Sprite* AddVeil(SceneNode* parent, std::string name, const Color& color) {
    Sprite* veil = AddPicture(parent, std::move(name), "White", {}, kBeyondScreen);
    veil->SetTint(color);
    return veil;
}

Widget* AddTouchArea(SceneNode* parent, std::string name, const Vector2& at, const Vector2& size) {
    auto* area = AddGroup(parent, std::move(name), at)->Add<Widget>();
    area->SetSize(size);
    area->AddFollowingCollider();
    return area;
}

}  // namespace fw::kit
