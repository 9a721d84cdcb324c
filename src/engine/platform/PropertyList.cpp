/*
 * Turns libplist's node tree into a tree of Property values that owns its data. Parse picks the
 * reader by the first bytes, and Convert walks the result, coming back to itself through ReadArray
 * and ReadDictionary for nested values. The libplist tree is freed once the copy is made.
 */
#include "engine/platform/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace fw {
namespace {

Property Convert(plist_t node);

// Raw is what libplist writes through the pointer; the cast to Stored decides which alternative of
// the variant holds it.
template <class Stored, class Raw>
Property ReadNumber(plist_t node, void (*read)(plist_t, Raw*)) {
    Raw raw{};
    read(node, &raw);
    return {static_cast<Stored>(raw)};
}

Property ReadDate(plist_t node) {
    using namespace std::chrono;
    // Property lists count seconds from the start of 2001, not 1970: 86400 is 2 January 2001.
    constexpr sys_days kEpoch = 2001y / January / 1;
    std::int32_t whole = 0;
    std::int32_t fraction = 0;
    plist_get_date_val(node, &whole, &fraction);
    return {kEpoch + seconds(whole)};
}

Property ReadArray(plist_t node) {
    Property::Array array;
    for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
        array.push_back(Convert(plist_array_get_item(node, i)));
    return {std::move(array)};
}

Property ReadDictionary(plist_t node) {
    Property::Dictionary dictionary;
    plist_dict_iter cursor = nullptr;
    plist_dict_new_iter(node, &cursor);
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, cursor, &key, &value);
        // A null value marks the end of the dictionary.
        if (!value) break;
        if (key) dictionary.insert_or_assign(key, Convert(value));
        // The key is a copy that the caller has to free, while the value still belongs to the
        // tree.
        std::free(key);
    }
    std::free(cursor);
    return {std::move(dictionary)};
}

Property Convert(plist_t node) {
    std::uint64_t size = 0;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return ReadNumber<bool>(node, plist_get_bool_val);
        case PLIST_UINT: return ReadNumber<std::int64_t>(node, plist_get_uint_val);
        case PLIST_REAL: return ReadNumber<double>(node, plist_get_real_val);
        case PLIST_DATE: return ReadDate(node);
        case PLIST_ARRAY: return ReadArray(node);
        case PLIST_DICT: return ReadDictionary(node);
        case PLIST_STRING: {
            const char* text = plist_get_string_ptr(node, &size);
            return {std::string(text, size)};
        }
        case PLIST_DATA: {
            const char* bytes = plist_get_data_ptr(node, &size);
            return {Property::Bytes(bytes, bytes + size)};
        }
        // Kinds without a counterpart in Property become an empty value instead of failing the
        // whole list.
        default: return {};
    }
}

}  // namespace

std::optional<Property> Property::Parse(std::string_view bytes) {
    plist_t root = nullptr;
    const auto size = static_cast<std::uint32_t>(bytes.size());
    if (bytes.starts_with("bplist")) {
        plist_from_bin(bytes.data(), size, &root);
    } else {
        plist_from_xml(bytes.data(), size, &root);
    }
    if (!root) return std::nullopt;
    // Frees the tree even if Convert throws.
    const std::unique_ptr<void, void (*)(plist_t)> owner(root, plist_free);
    return Convert(root);
}

}  // namespace fw
