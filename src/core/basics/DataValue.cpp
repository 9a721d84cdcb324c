/*
 * Converts basic types to text and back. The constructors write the text; the numeric To methods
 * read it through ToNumber, with ToInteger adding a range check for the integers narrower than 64
 * bits. Failures surface as one of two exceptions, while the Try methods give nothing instead.
 */
#include "core/basics/DataValue.h"

#include <fmt/core.h>

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/platform/Strings.h"

namespace fw {
namespace {

[[noreturn]] void ThrowOverflow(const std::string& text) {
    throw DataValue::OverflowError(fmt::format("\"{}\" is out of range", text));
}

[[noreturn]] void ThrowFormat(const std::string& text) {
    throw DataValue::FormatError(fmt::format("\"{}\" is not a number", text));
}

template <class Number>
Number ToNumber(const std::string& text) {
    Number number{};
    const std::errc error = Strings::ReadNumber(text, number);
    // Tested before the general case below, which would report a number that is too large as no
    // number at all.
    if (error == std::errc::result_out_of_range) ThrowOverflow(text);
    if (error != std::errc{}) ThrowFormat(text);
    // The reader also takes "nan", "inf" and "infinity", which name no number that a value can hold.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number)) ThrowFormat(text);
    return number;
}

/// Goes through the widest type, so that a negative number overflows an unsigned one.
template <class Integer>
Integer ToInteger(const std::string& text) {
    // For a byte, "300" is read as 300 and then fails the range check. "-1" takes the same way for
    // an unsigned type, so it counts as an overflow and not as a format error.
    const auto number = ToNumber<std::int64_t>(text);
    // std::in_range compares the mathematical values, so -1 is not mistaken for a large unsigned
    // number.
    if (!std::in_range<Integer>(number)) ThrowOverflow(text);
    return static_cast<Integer>(number);
}

}  // namespace

DataValue::DataValue(bool value) : mRealValue(value ? "True" : "False") {}
DataValue::DataValue(int value) : mRealValue(std::to_string(value)) {}
DataValue::DataValue(std::uint32_t value) : mRealValue(std::to_string(value)) {}
DataValue::DataValue(std::int64_t value) : mRealValue(std::to_string(value)) {}
// std::to_string takes the byte as an int and writes digits: 65 becomes "65", not "A".
DataValue::DataValue(std::uint8_t value) : mRealValue(std::to_string(value)) {}
// Formatted as a float on purpose: widened to double first, 0.1f would come out as
// 0.10000000149011612.
DataValue::DataValue(float value) : mRealValue(fmt::format("{}", value)) {}
DataValue::DataValue(double value) : mRealValue(fmt::format("{}", value)) {}

bool DataValue::ToBool() const {
    if (const auto value = TryToBool()) return *value;
    throw FormatError(fmt::format("\"{}\" is neither True nor False", mRealValue));
}

int DataValue::ToInt() const {
    return ToInteger<int>(mRealValue);
}

std::uint32_t DataValue::ToUInt() const {
    return ToInteger<std::uint32_t>(mRealValue);
}

std::int64_t DataValue::ToLong() const {
    // ToNumber already reads in this type, so no second range check is needed.
    return ToNumber<std::int64_t>(mRealValue);
}

std::uint8_t DataValue::ToByte() const {
    return ToInteger<std::uint8_t>(mRealValue);
}

float DataValue::ToFloat() const {
    return ToNumber<float>(mRealValue);
}

double DataValue::ToDouble() const {
    return ToNumber<double>(mRealValue);
}

std::optional<bool> DataValue::TryToBool() const {
    const std::string word = Strings::ToLower(Strings::Trim(mRealValue));
    // Both words are tested, so damaged text is not taken for false. Numbers are no bools either:
    // "1" gives nothing, while " TRUE " gives true.
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<int> DataValue::TryToInt() const {
    return Strings::Parse<int>(mRealValue);
}

}  // namespace fw
