#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fw {

/// One value of a property list: `std::get<std::string>(property.Value)`.
struct Property {
    using Array = std::vector<Property>;
    using Dictionary = std::map<std::string, Property>;
    using Bytes = std::vector<std::uint8_t>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::chrono::sys_seconds, Bytes,
                 Array, Dictionary>
        Value;

    /// The root of a property list in its XML or binary form; nothing when it is malformed.
    static std::optional<Property> Parse(std::string_view bytes);
};

}  // namespace fw
