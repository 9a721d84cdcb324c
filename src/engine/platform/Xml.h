#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// An element of an XML document, with its attributes and child elements. Text and comments are dropped.
struct XmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlElement> Children;

    /// The root of a UTF-8 document; nothing when it is malformed or nested absurdly deep.
    static std::optional<XmlElement> Parse(std::string_view text);
    /// A UTF-8 document, with its declaration, that has this element as its root.
    std::string ToDocument() const;

    /// Null when the element lacks it.
    const std::string* Attribute(std::string_view name) const;
};

}  // namespace fw
