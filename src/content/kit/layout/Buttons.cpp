/*
 * Builds buttons by placing a skin sprite, laying a pictogram on it and passing the result to
 * MakeButton, which adds the collider, the Button and its sound. The round, tile and pill buttons
 * share one helper and differ in skin and layout. RegisterCandy takes another path: it paints skin
 * and pictogram into a single atlas sprite and makes no node.
 */
#include "content/kit/layout/Buttons.h"

#include "content/kit/layout/Lettering.h"
#include "content/kit/layout/Screens.h"
#include "content/kit/layout/Skins.h"
#include "engine/ui/Atlas.h"

namespace fw::kit {
namespace {

/// Shares of a button's height: the pictogram's size, and how far the face lies above the middle.
constexpr float kIconShare = 0.66f;
constexpr float kFaceRise = 0.035f;

// The pictogram follows the shorter side, so a wide pill gets no larger one than a round button of
// the same height. At 104 it measures about 69 and sits 3.6 above the middle.
Button* AddSweet(SceneNode* parent, std::string name, const std::string& skin, const std::string& pictogram,
                 const Vector2& at, float iconX = 0) {
    Sprite* face = AddPicture(parent, std::move(name), skin, at);
    if (!pictogram.empty()) {
        const float height = std::min(face->Width(), face->Height());
        AddIcon(face->Node(), pictogram, {iconX, height * kFaceRise}, height * kIconShare)
            ->Node()
            ->SetName("Icon");
    }
    return MakeButton(face);
}

/// Lays `top` over the opaque part of `image`.
void Stamp(Image& image, const Image& top, int left, int bottom) {
    // Blends by the ink's own alpha, so clear pixels leave the image as it is. The whole of `top`
    // must fit inside `image`, since positions aren't clipped.
    for (int y = 0; y < top.Height(); ++y) {
        for (int x = 0; x < top.Width(); ++x) {
            const Color ink = top.Pixel(x, y);
            image.SetPixel(left + x, bottom + y,
                           Mix(image.Pixel(left + x, bottom + y), ink.WithAlpha(1), ink.a));
        }
    }
}

}  // namespace

void RegisterCandy(const std::string& sprite, const std::string& pictogram, const Color& color,
                   float diameter) {
    // The painter keeps copies of the names and the colour, so it doesn't depend on the caller's
    // strings.
    Atlas::Default()->Add(sprite, Vector2(diameter), [=](int width, int height) {
        Image image = Atlas::Default()->Find(CandySkin(Vector2(diameter), color))->Paint(width, height);
        const auto share = [height](float part) {
            return static_cast<int>(static_cast<float>(height) * part);
        };
        // An unknown pictogram leaves a plain button. At a size of 104 the icon is 68 pixels,
        // starting 18 from the left and 21 from the bottom.
        if (const AtlasSprite* picture = Atlas::Default()->Find(pictogram)) {
            const Image icon = picture->Paint(share(kIconShare), share(kIconShare));
            Stamp(image, icon, (width - icon.Width()) / 2, (height - icon.Height()) / 2 + share(kFaceRise));
        }
        return image;
    });
}

Button* MakeButton(Widget* face) {
    face->AddFollowingCollider(Vector2(kLeastTouchSize));
    auto* button = face->Node()->Add<Button>();
    button->Sound = "Common:button";
    return button;
}

Button* AddRoundButton(SceneNode* parent, std::string name, const std::string& pictogram, const Color& color,
                       const Vector2& at, float diameter) {
    return AddSweet(parent, std::move(name), CandySkin(Vector2(diameter), color), pictogram, at);
}

Button* AddTileButton(SceneNode* parent, std::string name, const std::string& pictogram, const Color& color,
                      const Vector2& at, const Vector2& size) {
    return AddSweet(parent, std::move(name), TileSkin(size, color), pictogram, at);
}

Button* AddPillButton(SceneNode* parent, std::string name, const std::string& pictogram, std::string text,
                      const Color& color, const Vector2& at, const Vector2& size) {
    // With a text the pictogram moves to the left end; alone it stays in the middle. On a pill of
    // 260 by 104 its centre is at -69.7.
    const float iconX = text.empty() ? 0 : size.y * 0.58f - size.x / 2;
    Button* button = AddSweet(parent, std::move(name), CandySkin(size, color), pictogram, at, iconX);
    if (text.empty()) return button;
    // The label takes what the pictogram leaves, here from -32 to 99. Without a pictogram both
    // margins are 0.3 of the height and the text is centred. With one, the pill must be wider than
    // 1.24 heights, or no room is left.
    const float left = size.y * (pictogram.empty() ? 0.3f : 0.94f) - size.x / 2;
    const float right = size.x / 2 - size.y * 0.3f;
    AddLabel(button->Node(), "Label", std::move(text), {(left + right) / 2, size.y * kFaceRise},
             {right - left, size.y * 0.66f}, size.y * 0.42f)
        ->MaxLines = 1;
    return button;
}

}  // namespace fw::kit
