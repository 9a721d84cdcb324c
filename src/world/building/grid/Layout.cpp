/*
 * Converts buildings to saved text and back: Entries cuts a whole text into pieces that Read
 * parses one by one, and Write makes a single piece.
 */
#include "world/building/grid/Layout.h"

#include <fmt/format.h>

#include "engine/platform/Strings.h"

namespace fw::Layout {

std::string Write(const Entry& entry) {
    return fmt::format("{}_{}_{}_{}", entry.Key, entry.Cell.X, entry.Cell.Z, entry.Rotation);
}

std::optional<Entry> Read(std::string_view entry) {
    const auto fields = Strings::Split(entry, '_');
    if (fields.size() < 3) return std::nullopt;
    const auto key = Strings::Parse<int>(fields[0]);
    const auto x = Strings::Parse<int>(fields[1]);
    const auto z = Strings::Parse<int>(fields[2]);
    // "7_3_-2" reads as key 7, cell (3, -2), rotation 0.
    const auto rotation = Strings::Parse<int>(fields.size() == 4 ? fields[3] : "0");
    // A fourth field that is no integer also rejects the entry, as in "7_3_2_x".
    if (!key || !x || !z || !rotation) return std::nullopt;
    return Entry{*key, {*x, *z}, *rotation};
}

std::vector<std::string_view> Entries(std::string_view text) {
    auto entries = Strings::Split(text, kEntryEnd);
    std::erase(entries, std::string_view());
    return entries;
}

}  // namespace fw::Layout
