/*
 * Breaks a text into lines and finds the font size at which they fit. The constructor decodes the
 * text, wraps it at ever smaller sizes if it may shrink, evens out the lines and last cuts off
 * those beyond the limit. Lines are measured in ems, so a smaller font simply means more ems of
 * room. Size reads the current Lines and FontSize, which is why the constructor can use it midway.
 */
#include "engine/ui/drawing/TextLayout.h"

#include <bit>

#include "engine/ui/drawing/Font.h"

namespace fw {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestFont = 6;
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。！？、；：）》」』”’…～,.!?;:)";
constexpr std::u32string_view kNeverLast = U"（《「『“‘(";

/// Bytes that are no UTF-8 are left out.
std::u32string Decode(std::string_view text) {
    std::u32string characters;
    char32_t character = 0;
    int missing = 0;
    for (const unsigned char byte : text) {
        // The leading ones tell the bytes apart: none is ASCII, one a continuation, more the
        // length of a sequence. E4 BD A0 starts with 4, becomes 0x13D and ends as 0x4F60.
        const int ones = std::countl_one(byte);
        if (ones == 1) {
            character = character << 6 | (byte & 0x3F);
            // A stray continuation takes the count below zero, so it adds nothing.
            if (--missing == 0) characters += character;
        } else {
            character = byte & (0x7F >> ones);
            missing = ones - 1;
            if (ones == 0 && byte != '\r') characters += character;
        }
    }
    return characters;
}

// Spaces stay with the word before them, where MakeLine trims them at a line's end. The two bans
// come first, as they also hold next to ideographs.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

TextLayout::Line MakeLine(std::u32string_view characters) {
    while (characters.ends_with(' ')) characters.remove_suffix(1);
    TextLayout::Line line{std::u32string(characters)};
    for (const char32_t character : characters) line.Ems += Font::Advance(character);
    return line;
}

/// False when a word had to be split.
bool Wrap(std::u32string_view text, float ems, std::vector<TextLayout::Line>& lines) {
    lines.clear();
    bool wordsAreWhole = true;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        std::size_t lastBreak = start;
        float used = 0;
        for (; end < text.size() && text[end] != '\n'; ++end) {
            if (end > start && MayBreakBetween(text[end - 1], text[end])) lastBreak = end;
            used += Font::Advance(text[end]);
            // The first character is taken however narrow the room, or the outer loop would never
            // end. Spaces may hang over, as they are trimmed.
            if (used <= ems || text[end] == ' ' || end == start) continue;
            if (lastBreak > start) {
                end = lastBreak;
            } else {
                wordsAreWhole = false;
            }
            break;
        }
        lines.push_back(MakeLine(text.substr(start, end - start)));
        // Steps over the newline itself, so two in a row give an empty line, while one at the very
        // end adds none.
        start = end < text.size() && text[end] == '\n' ? end + 1 : end;
    }
    return wordsAreWhole;
}

/// Narrows the lines for as long as their number stays, so that no word is left alone on the last.
void EvenOut(std::u32string_view text, float ems, std::vector<TextLayout::Line>& lines) {
    constexpr float kStep = 0.5f;
    std::vector<TextLayout::Line> narrower;
    // Also stops before a word would be split. `lines` keeps the last wrapping that passed.
    for (ems -= kStep; ems > 1 && Wrap(text, ems, narrower) && narrower.size() == lines.size();
         ems -= kStep) {
        lines = narrower;
    }
}

}  // namespace

TextLayout::TextLayout(std::string text, const Request& request)
    : Text(std::move(text)), Asked(request), FontSize(request.FontSize) {
    const std::u32string characters = Decode(Text);
    // Forgives rounding, so that a text fits its own measured size.
    const Vector2 room = request.Overflow == TextOverflow::Free ? Vector2(kInfinity) : request.Room + 0.01f;
    // Each line uses up at least one character, so this number never limits anything.
    const std::size_t mostLines = request.MaxLines > 0 ? request.MaxLines : characters.size();
    for (;; FontSize *= kShrinkStep) {
        const bool wordsAreWhole = Wrap(characters, room.x / FontSize, Lines);
        const bool fits =
            wordsAreWhole && Lines.size() <= mostLines && Size().x <= room.x && Size().y <= room.y;
        // The size is tested before it shrinks, so the last one may lie just below the smallest:
        // 6.1 still goes to 5.856.
        if (fits || request.Overflow != TextOverflow::Shrink || !(FontSize > kSmallestFont)) break;
    }
    // Starts from the widest line, as the room beyond it is unused anyway.
    if (request.Overflow == TextOverflow::Shrink && Lines.size() > 1)
        EvenOut(characters, Size().x / FontSize, Lines);
    if (Lines.size() > mostLines) Lines.resize(mostLines);
}

Vector2 TextLayout::Size() const {
    if (Lines.empty()) return {};
    const float widest = std::ranges::max(Lines, {}, &Line::Ems).Ems;
    return Vector2(widest, 1 + kLineStep * static_cast<float>(Lines.size() - 1)) * FontSize;
}

}  // namespace fw
