#pragma once

#include "engine/ui/drawing/Canvas.h"

namespace fw {

struct AtlasSprite;

/// The textures into which sprites and letters are packed together, so that a screen takes few draws.
namespace Pages {

struct Glyph {
    /// Without a page for a blank.
    TexturePart Picture;
    /// From the pen, in ems.
    Rect Area;
};

/// `density` is the screen pixels that one unit of the sprite's own size covers. Without a page when the
/// picture could not be made.
TexturePart SpritePicture(const AtlasSprite& sprite, float density);
/// White. `emPixels` is the font's size on screen; `outline`, in ems, grows the letter all round.
const Glyph& GlyphPicture(char32_t character, float emPixels, float outline);

}  // namespace Pages
}  // namespace fw
