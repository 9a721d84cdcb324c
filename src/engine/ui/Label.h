#pragma once

#include "engine/ui/Widget.h"

namespace fw {

struct TextLayout;

enum class TextOverflow {
    /// Wraps at the widget's width, and shrinks until all fits the rectangle and no word is split.
    Shrink,
    /// Wraps at the widget's width, at full size, however tall that gets.
    Wrap,
    /// Breaks lines only at "\n".
    Free,
};

/// UTF-8 text in English and Chinese. It sits in the rectangle as the pivot does: a Left pivot gives lines
/// that start at the left edge, centred vertically. The tint colours the letters.
class Label : public Widget {
public:
    const std::string& Text() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }

    /// The height of the em in UI units.
    float FontSize = 32;
    TextOverflow Overflow = TextOverflow::Shrink;
    /// 0 allows any number.
    int MaxLines = 0;

    /// In UI units at the full font size; 0 gives none. About an eighth of the font size looks right.
    float OutlineWidth = 0;
    Color OutlineColor = kBlack;
    /// A copy of the outlined letters behind them; none while the colour is clear.
    Vector2 ShadowOffset{0, -3};
    Color ShadowColor = kClear;

    /// The size of the text as it is laid out.
    Vector2 PrintedSize() const;
    /// FontSize, or less when the text had to shrink.
    float PrintedFontSize() const;
    int LineCount() const;

    /// What the text takes at full size without wrapping.
    Vector2 NativeSize() const override;
    Rect PaintedRect() const override;
    void Paint(Canvas& canvas) const override;

private:
    const TextLayout& Layout() const;
    /// Where the lines lie, without their outline.
    Rect TextRect() const;
    void PaintLetters(Canvas& canvas, float outline, const Vector2& offset, const Color& color) const;

    std::string mText;
    mutable Ref<const TextLayout> mLayout;
};

}  // namespace fw
