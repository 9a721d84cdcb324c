#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace fw {

/// A value held as text. Any basic type converts into one; the way back is by name, as it can fail.
class DataValue {
public:
    /// The text is not of the type asked for.
    struct FormatError : std::invalid_argument {
        using std::invalid_argument::invalid_argument;
    };
    /// The text is a number that the type asked for cannot hold.
    struct OverflowError : std::overflow_error {
        using std::overflow_error::overflow_error;
    };

    DataValue() = default;
    DataValue(std::string text) : mRealValue(std::move(text)) {}
    DataValue(const char* text) : mRealValue(text ? text : "") {}
    /// "True" or "False".
    DataValue(bool value);
    DataValue(int value);
    DataValue(std::uint32_t value);
    DataValue(std::int64_t value);
    DataValue(std::uint8_t value);
    /// The shortest text that reads back as the same number.
    DataValue(float value);
    DataValue(double value);

    const std::string& RealValue() const { return mRealValue; }
    void SetRealValue(std::string text) { mRealValue = std::move(text); }
    operator const std::string&() const { return mRealValue; }

    // These ignore surrounding blanks and throw FormatError or OverflowError.

    /// From "True" or "False" in any letter case.
    bool ToBool() const;
    int ToInt() const;
    std::uint32_t ToUInt() const;
    std::int64_t ToLong() const;
    std::uint8_t ToByte() const;
    /// A finite decimal number, an exponent allowed: "nan" and "inf" are no numbers here.
    float ToFloat() const;
    double ToDouble() const;

    // For saved values, which may be damaged: nothing where the conversion would throw.

    std::optional<bool> TryToBool() const;
    std::optional<int> TryToInt() const;

private:
    std::string mRealValue;
};

}  // namespace fw
