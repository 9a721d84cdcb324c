/*
 * Lays out text, caches the result and paints it as glyph pictures. Sizes, line count and painting
 * all read the one TextLayout from Layout, so measurements and picture agree.
 */
#include "engine/ui/Label.h"

#include "engine/ui/drawing/Font.h"
#include "engine/ui/drawing/Pages.h"
#include "engine/ui/drawing/TextLayout.h"

namespace fw {

Vector2 Label::PrintedSize() const {
    return Layout().Size();
}

float Label::PrintedFontSize() const {
    return Layout().FontSize;
}

int Label::LineCount() const {
    return static_cast<int>(Layout().Lines.size());
}

Vector2 Label::NativeSize() const {
    return TextLayout(mText, {.FontSize = FontSize}).Size() + Vector2(2 * OutlineWidth, 0);
}

Rect Label::PaintedRect() const {
    // Painting may spill over the text block, so the rectangle grows on every side by the outline,
    // the shadow's distance and a quarter of the font size.
    const float reach = OutlineWidth + glm::length(ShadowOffset) + FontSize / 4;
    return TextRect() + Rect{-1, -1, 2, 2} * reach;
}

void Label::Paint(Canvas& canvas) const {
    if (mText.empty() || FontSize <= 0) return;
    // As a share of the em, the outline shrinks with the text: 4 units at size 32 is 0.125, which
    // gives 2 units at size 16.
    const float outline = OutlineWidth / FontSize;
    if (ShadowColor.a > 0) PaintLetters(canvas, outline, ShadowOffset, ShadowColor);
    if (outline > 0) PaintLetters(canvas, outline, {}, OutlineColor);
    PaintLetters(canvas, 0, {}, OpaqueTint());
}

const TextLayout& Label::Layout() const {
    const TextLayout::Request request{FontSize, Size() - Vector2(2 * OutlineWidth, 0), Overflow, MaxLines};
    // SetText and the public fields invalidate nothing, so staleness is found here by comparison.
    // A returned reference lasts only until a call that finds a change.
    if (!mLayout || mLayout->Asked != request || mLayout->Text != mText) {
        mLayout = MakeRef<TextLayout>(mText, request);
    }
    return *mLayout;
}

Rect Label::TextRect() const {
    const Vector2 size = PrintedSize();
    const Vector2 margin(OutlineWidth, 0);
    // The outline counts towards the aligned width. With text 100 wide and an outline of 4, a
    // fraction of 0 starts the letters at 4, and a fraction of 1 at -104, ending them at -4.
    const Vector2 corner = margin - FractionOf(Pivot()) * (size + 2.0f * margin);
    return {corner.x, corner.y, size.x, size.y};
}

void Label::PaintLetters(Canvas& canvas, float outline, const Vector2& offset, const Color& color) const {
    const TextLayout& layout = Layout();
    const float em = layout.FontSize;
    const Rect block = TextRect();
    Vector2 pen(0, block.Max().y - TextLayout::kFirstBaseline * em + offset.y);
    for (const TextLayout::Line& line : layout.Lines) {
        pen.x = block.x + (block.width - line.Ems * em) * FractionOf(Pivot()).x + offset.x;
        for (const char32_t character : line.Characters) {
            const Pages::Glyph& glyph = Pages::GlyphPicture(character, em * canvas.Current.Density, outline);
            canvas.Add(glyph.Area * em + Rect{pen.x, pen.y}, glyph.Picture, color);
            pen.x += Font::Advance(character) * em;
        }
        pen.y -= TextLayout::kLineStep * em;
    }
}

}  // namespace fw
