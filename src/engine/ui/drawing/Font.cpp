/*
 * Measures and draws single characters with FreeType. Both Advance and Rasterise find a typeface
 * through TypefaceWith, which opens the fonts on first use. Rasterise loads the outline, thickens
 * it, renders it and has Grown spread the result, in that order, as each step works on what the
 * last one left in the face. Loading a character overwrites the face's one glyph slot, so the two
 * functions must not run at the same time.
 */
#include "engine/ui/drawing/Font.h"

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/platform/Host.h"
#include "engine/scene/Resources.h"

namespace fw::Font {
namespace {

/// The library counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct Typeface {
    const char* File;
    /// How much wider its strokes are made, in ems. Dense characters bear less.
    float Plumpness;
    FT_Face Face = nullptr;
};

struct Library {
    Library() {
        // All faces stay null then, and every character counts as missing.
        if (FT_Init_FreeType(&Handle) != 0) return;
        for (Typeface& typeface : Typefaces) {
            const std::string path = std::string("fonts/") + typeface.File;
            if (FT_New_Face(Handle, (Host::AssetFolder() / path).c_str(), 0, &typeface.Face) != 0) {
                typeface.Face = nullptr;
                Resources::ReportMissing(path);
            }
        }
    }
    ~Library() { FT_Done_FreeType(Handle); }

    FT_Library Handle = nullptr;
    Typeface Typefaces[2] = {{"ComicNeue-Bold.otf", 0.045f}, {"wqy-microhei.ttc", 0.028f}};
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// The order of the table is the order of preference. Glyph index 0 means that the face lacks the
// character.
const Typeface* TypefaceWith(char32_t character) {
    for (const Typeface& typeface : TheLibrary().Typefaces) {
        if (typeface.Face && FT_Get_Char_Index(typeface.Face, character) != 0) return &typeface;
    }
    return nullptr;
}

/// Spreads a spot of ink over a disc. The letter's true edge lies `coverage` of the way across its pixel.
void Stamp(Image& image, glm::ivec2 center, float coverage, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::span<std::uint8_t> bytes = image.Bytes();
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // There is no check of bounds: the margin that Rasterise asks for is wider than
            // `reach`.
            std::uint8_t& alpha = bytes[((center.y + y) * image.Width() + center.x + x) * 4 + 3];
            if (alpha == 255) continue;
            // With radius 2 and coverage 0.5, a pixel 2 away gets half the ink and one 3 away gets
            // none. The maximum below lets overlapping discs merge without adding up.
            const float ink = Clamp01(radius + coverage - glm::length(Vector2(x, y)));
            alpha = std::max(alpha, static_cast<std::uint8_t>(std::lround(ink * 255)));
        }
    }
}

/// Grown in pixels, as stroking the contours would leave holes in counters narrower than the outline.
Image Grown(const FT_Bitmap& bitmap, float radius, int margin) {
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    const auto coverageAt = [&](int x, int y) {
        const bool isInside = x >= 0 && y >= 0 && x < size.x && y < size.y;
        // FreeType's rows start at the top and the image's at the bottom, so in a bitmap of 10
        // rows y = 0 reads row 9.
        return isInside ? bitmap.buffer[(size.y - 1 - y) * bitmap.pitch + x] / 255.0f : 0;
    };
    Image image(size.x + 2 * margin, size.y + 2 * margin, kWhite.WithAlpha(0));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (coverageAt(x, y) == 0) continue;
            // The product is 1 only when all four neighbours are full. Such a pixel fills just
            // itself, as the discs of the edge pixels do the growing.
            const bool isDeep =
                coverageAt(x - 1, y) * coverageAt(x + 1, y) * coverageAt(x, y - 1) * coverageAt(x, y + 1) ==
                1;
            Stamp(image, glm::ivec2(x, y) + margin, coverageAt(x, y), isDeep ? 0 : radius);
        }
    }
    return image;
}

}  // namespace

// Unscaled font units keep this independent of the size that Rasterise last set: 500 of 1000 units
// with a plumpness of 0.045 give 0.545 ems. A failure is remembered as 0 and not tried again.
float Advance(char32_t character) {
    static std::unordered_map<char32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(character, 0.0f);
    const Typeface* typeface = isNew ? TypefaceWith(character) : nullptr;
    if (typeface && FT_Load_Char(typeface->Face, character, FT_LOAD_NO_SCALE) == 0) {
        const auto advance = static_cast<float>(typeface->Face->glyph->advance.x);
        entry->second = advance / typeface->Face->units_per_EM + typeface->Plumpness;
    }
    return entry->second;
}

Shape Rasterise(char32_t character, float emPixels, float outline) {
    const Typeface* typeface = TypefaceWith(character);
    if (!typeface) return {};
    const FT_Face face = typeface->Face;
    // At 72 dots per inch a point is a pixel, so 32 pixels are passed as 2048.
    if (FT_Set_Char_Size(face, 0, std::lround(emPixels * kSubpixels), 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->outline.n_points == 0) {
        return {};
    }
    FT_Outline_Embolden(&face->glyph->outline, std::lround(typeface->Plumpness * emPixels * kSubpixels));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const float radius = outline * emPixels;
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    Image image = Grown(face->glyph->bitmap, radius, margin);
    // The lower left corner, seen from the pen on the baseline. With a top of 20, 24 rows and a
    // margin of 5, y is 20 + 5 - 34 = -9.
    const Vector2 corner(face->glyph->bitmap_left - margin,
                         face->glyph->bitmap_top + margin - image.Height());
    const Vector4 area = Vector4(corner, image.Width(), image.Height()) / emPixels;
    return {std::move(image), {area.x, area.y, area.z, area.w}};
}

}  // namespace fw::Font
