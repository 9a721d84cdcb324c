/*
 * Reads bracketed vectors by cutting the text at its commas, and turns text into an MD5 string
 * after reducing it to ASCII.
 */
#include "core/utils/Parsing.h"

#include <fmt/core.h>

#include "engine/platform/Digest.h"
#include "engine/platform/Strings.h"

namespace fw::ToolUtils {
namespace {

template <class Vector>
Vector ParseVector(std::string_view text) {
    // Without the size check, the subtraction below would wrap around for a text of fewer than two
    // characters.
    if (text.size() < 2 || text.front() == ',') return {};
    text = text.substr(1, text.size() - 2);
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // The last component has no comma to look for and takes the rest: "(1,2)" is cut to "1,2",
        // then axis 0 takes "1" and axis 1 takes "2".
        const bool isLast = axis == Vector::length() - 1;
        const std::size_t end = isLast ? text.size() : text.find(',');
        if (end == text.npos) return {};
        vector[axis] = Strings::Parse<float>(text.substr(0, end)).value_or(0);
        if (!isLast) text.remove_prefix(end + 1);
    }
    return vector;
}

}  // namespace

Vector2 ParsePositionString(std::string_view text) {
    return ParseVector<Vector2>(text);
}

Vector2 ParseVector2String(std::string_view text) {
    return ParseVector<Vector2>(text);
}

Vector3 ParseVector3String(std::string_view text) {
    return ParseVector<Vector3>(text);
}

std::string Md5(std::string_view input) {
    std::string ascii;
    for (const unsigned char byte : input) {
        // UTF-8 continuation bytes have the form 10xxxxxx. For the pair C3 A9, C3 adds one
        // question mark and A9 is skipped.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    std::string digits;
    for (const std::uint8_t byte : Md5Digest(ascii)) digits += fmt::format("{:02X}", byte);
    return digits;
}

}  // namespace fw::ToolUtils
