#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vectors.h"

namespace fw::ToolUtils {

// The first and the last character are taken for brackets. A component that is not a number is 0, and a text
// with too few commas gives the zero vector.

/// From "(x,y)".
Vector2 ParsePositionString(std::string_view text);
/// From "(x, y)".
Vector2 ParseVector2String(std::string_view text);
/// From "(x, y, z)".
Vector3 ParseVector3String(std::string_view text);

/// 32 upper-case hexadecimal digits. Each character outside ASCII is digested as a question mark.
std::string Md5(std::string_view input);

}  // namespace fw::ToolUtils
