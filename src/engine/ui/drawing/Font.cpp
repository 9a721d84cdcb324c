#include "engine/ui/drawing/Font.h"

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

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
    Typeface Typefaces[2] = {{"ComicNeue-Bold.otf", 0.045f}, {"wqy-microhei.ttc", 0.022f}};
};

Library& TheLibrary() {
    static Library library;
    return library;
}

const Typeface* TypefaceWith(char32_t character) {
    for (const Typeface& typeface : TheLibrary().Typefaces) {
        if (typeface.Face && FT_Get_Char_Index(typeface.Face, character) != 0) return &typeface;
    }
    return nullptr;
}

/// Lays the glyph's coverage over `image`, whose bottom-left pixel is at `corner` from the pen.
void Cover(Image& image, glm::ivec2 corner, FT_Glyph source) {
    FT_Glyph glyph = source;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, false) != 0) return;
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    for (int row = 0; row < static_cast<int>(drawn.bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(drawn.bitmap.width); ++column) {
            const int x = drawn.left + column - corner.x;
            const int y = drawn.top - 1 - row - corner.y;
            const float coverage = drawn.bitmap.buffer[row * drawn.bitmap.pitch + column] / 255.0f;
            image.SetPixel(x, y, kWhite.WithAlpha(std::min(1.0f, image.Pixel(x, y).a + coverage)));
        }
    }
    FT_Done_Glyph(glyph);
}

/// A round band along the glyph's contours.
void CoverBand(Image& image, glm::ivec2 corner, FT_Glyph glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(TheLibrary().Handle, &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Glyph_Stroke(&glyph, stroker, false) == 0) {
        Cover(image, corner, glyph);
        FT_Done_Glyph(glyph);
    }
    FT_Stroker_Done(stroker);
}

}  // namespace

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
    if (FT_Set_Char_Size(face, 0, std::lround(emPixels * kSubpixels), 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->outline.n_points == 0) {
        return {};
    }
    FT_Outline_Embolden(&face->glyph->outline, std::lround(typeface->Plumpness * emPixels * kSubpixels));
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};

    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    const int margin = static_cast<int>(std::ceil(outline * emPixels)) + 1;
    const glm::ivec2 corner = glm::ivec2(box.xMin, box.yMin) - margin;
    const glm::ivec2 size = glm::ivec2(box.xMax, box.yMax) + margin - corner;
    Image image(size.x, size.y, kWhite.WithAlpha(0));
    Cover(image, corner, glyph);
    if (outline > 0) CoverBand(image, corner, glyph, outline * emPixels);
    FT_Done_Glyph(glyph);

    const Vector4 area = Vector4(corner, size) / emPixels;
    return {std::move(image), {area.x, area.y, area.z, area.w}};
}

}  // namespace fw::Font
