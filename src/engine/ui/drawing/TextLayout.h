#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace fw {

/// A text broken into lines.
struct TextLayout {
    /// In ems: from one baseline to the next, and how far the first lies below the top.
    static constexpr float kLineStep = 1.2f;
    static constexpr float kFirstBaseline = 0.85f;

    struct Request {
        float FontSize = 0;
        Vector2 Room;
        TextOverflow Overflow = TextOverflow::Free;
        int MaxLines = 0;

        bool operator==(const Request&) const = default;
    };
    struct Line {
        std::u32string Characters;
        float Ems = 0;
    };

    TextLayout(std::string text, const Request& request);

    Vector2 Size() const;

    std::string Text;
    Request Asked;
    float FontSize = 0;
    std::vector<Line> Lines;
};

}  // namespace fw
