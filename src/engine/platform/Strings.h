#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small text helpers that do not depend on the user's locale.
namespace fw::Strings {

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Without the blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// Reads a text that is one decimal number, with an optional sign and surrounding blanks. Gives
/// `invalid_argument` for any other text and `result_out_of_range` for a number that the type cannot hold.
template <class Number>
std::errc ReadNumber(std::string_view text, Number& number) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

/// ReadNumber for callers that do not care why it failed.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    if (ReadNumber(text, number) != std::errc{}) return std::nullopt;
    return number;
}

}  // namespace fw::Strings
