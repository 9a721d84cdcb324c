#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/BuildingPos.h"

/// The saved town: one text of entries "key_x_z_rotation;", in the order the buildings were put down.
namespace fw::Layout {

inline constexpr const char* kSavedKey = "[BuildingUnits]";
inline constexpr char kEntryEnd = ';';

struct Entry {
    int Key = 0;
    BuildingPos Cell;
    /// As written; not yet folded into 0 to 3.
    int Rotation = 0;

    bool operator==(const Entry&) const = default;
};

/// Without the closing kEntryEnd.
std::string Write(const Entry& entry);
/// Nothing unless the key and the cell are integers. The rotation is 0 unless there are just four fields.
std::optional<Entry> Read(std::string_view entry);
/// The entries of a whole text, without the empty ones. They point into it.
std::vector<std::string_view> Entries(std::string_view text);

}  // namespace fw::Layout
