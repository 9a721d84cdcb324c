/*
 * Composes the furniture of screens and popups from skinned pictures, labels and groups. The
 * helpers that show a text return the Label, whose node is a child of the picture, so the picture
 * itself is reached through its parent. A popup is built from the back: panel and veil, then the
 * content group, then card and ribbon inside it. Sizes and offsets derive from the size passed in,
 * around the centre.
 */
#include "content/kit/layout/Frames.h"

#include "content/kit/Layout.h"
#include "content/kit/Motions.h"
#include "engine/ui/Panel.h"

namespace fw::kit {
namespace {

constexpr float kRibbonHeight = 108;
/// Strong in blue, or grass would turn grey under it.
constexpr Color kDusk = Color::Hex(0x3A1FC4, 0.4f);

}  // namespace

Sprite* AddCard(SceneNode* parent, std::string name, const Vector2& at, const Vector2& size,
                const Color& color) {
    return AddPicture(parent, std::move(name), CardSkin(size, color), at);
}

Label* AddRibbon(SceneNode* parent, std::string name, std::string text, const Vector2& at, float width,
                 const Color& color) {
    SceneNode* ribbon =
        AddPicture(parent, std::move(name), RibbonSkin({width, kRibbonHeight}, color), at)->Node();
    // Leaves 85 units free at either end, so a ribbon of 460 has 290 for its text and the width
    // must exceed 170.
    Label* label = AddLabel(ribbon, "Label", std::move(text), {0, 12}, {width - 170, 62}, 46);
    label->MaxLines = 1;
    return label;
}

Slider* AddBar(SceneNode* parent, std::string name, const Vector2& at, const Vector2& size,
               const Color& color) {
    auto* bar = AddGroup(parent, std::move(name), at)->Add<Slider>();
    bar->SetSize(size);
    AddPicture(bar->Node(), "Track", TrackSkin(size));
    // The fill is 14 smaller than the track, which leaves a rim of 7 on every side, and sits one
    // unit higher.
    bar->SetForeground(AddPicture(bar->Node(), "Foreground", FillSkin(size - 14.0f, color), {0, 1}));
    bar->SetValue(0);
    return bar;
}

Label* AddBadge(SceneNode* parent, std::string name, std::string text, const Vector2& at, float diameter,
                const Color& color) {
    SceneNode* badge = AddPicture(parent, std::move(name), RosetteSkin(diameter, color), at)->Node();
    Label* label = AddLabel(badge, "Label", std::move(text), {0, diameter * 0.03f},
                            Vector2(0.76f, 0.7f) * diameter, diameter * 0.5f);
    label->MaxLines = 1;
    return label;
}

// Two nodes share the work: the outer one holds the name and place and goes to the caller, while
// the inner one is tilted and throbs. The caller can thus move or scale the mark without
// disturbing the animation.
SceneNode* AddNewBadge(SceneNode* parent, std::string name, const Vector2& at, float diameter) {
    SceneNode* mark = AddGroup(parent, std::move(name), at);
    SceneNode* badge = AddBadge(mark, "Badge", Words("NEW", "新"), {}, diameter)->Node()->Parent();
    badge->SetLocalEuler({0, 0, 12});
    Pulse(badge, 0.06f, 1.1f);
    return mark;
}

Label* AddCounter(SceneNode* parent, std::string name, const std::string& pictogram, const Vector2& at,
                  const Vector2& size) {
    SceneNode* counter = AddPicture(parent, std::move(name), TrackSkin(size), at)->Node();
    // The pictogram is a quarter taller than the capsule and sticks out of its left end. At 190 by
    // 60 it is 75 wide and centred at -74.6, and the label fills the 115 that remain to its right.
    AddIcon(counter, pictogram, {size.y * 0.34f - size.x / 2, 2}, size.y * 1.25f)->Node()->SetName("Icon");
    Label* label = AddLabel(counter, "Label", "0", {size.y * 0.32f, 2},
                            {size.x - size.y * 1.25f, size.y * 0.8f}, size.y * 0.6f);
    label->MaxLines = 1;
    return label;
}

Sprite* AddRays(SceneNode* parent, const Vector2& at, float diameter, const Color& color) {
    Sprite* rays = AddIcon(parent, "Rays", at, diameter);
    rays->SetTint(color);
    Spin(rays->Node(), -14, kForward);
    return rays;
}

SceneNode* AddPopupLayers(SceneNode& root, int depth) {
    // A panel already on the root is kept and only its depth changes.
    root.GetOrAdd<Panel>()->SetDepth(depth);
    AddVeil(&root, "mask", kDusk)->AddFollowingCollider();
    return AddGroup(&root, "content");
}

SceneNode* AddPopupFrame(SceneNode& root, const Vector2& size, std::string title, const Color& color,
                         int depth) {
    SceneNode* content = AddPopupLayers(root, depth);
    AddCard(content, "Card", {}, size, color);
    if (!title.empty()) {
        // The ribbon is centred 22 below the card's top edge, so it straddles the edge. A card 600
        // wide gets one of 450, and from 650 on it stays at 500. On violet and lilac cards it
        // turns rose, or it would hardly stand out.
        AddRibbon(content, "Title", std::move(title), {0, size.y / 2 - 22}, std::min(size.x - 150, 500.0f),
                  color == kViolet || color == kLilac ? kRose : kViolet);
    }
    return content;
}

Button* AddCloseButton(SceneNode* content, std::string name, const Vector2& cardSize) {
    // Centred 30 inside the corner with a radius of 46, the button reaches 16 beyond both edges.
    // This counts on the card lying at the middle of `content`, as AddPopupFrame places it.
    return AddRoundButton(content, std::move(name), "IconClose", kCherry, cardSize / 2.0f - 30.0f, 92);
}

}  // namespace fw::kit
