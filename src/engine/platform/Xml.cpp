/*
 * Copies between pugixml's documents and trees of XmlElement. Read and Write each handle one
 * element and call themselves for its children, so both go as deep as the tree does.
 */
#include "engine/platform/Xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace fw {
namespace {

/// Keeps a hostile file from overflowing the stack.
constexpr int kMaxDepth = 100;

// False means nested too deeply and fails the whole parse. The root has depth 0, so 100 levels
// below it are accepted and a 101st is not.
bool Read(pugi::xml_node node, XmlElement& element, int depth) {
    element.Name = node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.Attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // The new child's reference stays valid during the call, which adds only to that child's
        // own list.
        if (depth == kMaxDepth || !Read(child, element.Children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    // xml_node is a light handle, so changes through this copy reach the document.
    pugi::xml_node node = parent.append_child(element.Name.c_str());
    for (const auto& [name, value] : element.Attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const XmlElement& child : element.Children) Write(child, node);
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view text) {
    pugi::xml_document document;
    XmlElement root;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !Read(document.document_element(), root, 0)) {
        return std::nullopt;
    }
    return root;
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    Write(*this, document);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

// The first match wins. The pointer leads into Attributes and holds until that list changes.
const std::string* XmlElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace fw
