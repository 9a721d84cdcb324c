#pragma once

#include <string_view>
#include <vector>

#include "core/basics/DataValue.h"

namespace fw {

/// Values by key, from the XML file "Setting" among the files that come with the game. Only Initialize reads
/// the file and only Save writes it.
class QSetting {
public:
    /// Reads the file at the first call only. A file that is missing or not a settings file adds nothing.
    static void Initialize();
    /// An empty text for a key that is absent.
    static DataValue Get(std::string_view key);
    static void Set(std::string_view key, DataValue value);
    static void Remove(std::string_view key);
    static void Clear();
    /// Writes the entries in the order they were added. Throws std::system_error, and leaves the old file,
    /// when the folder cannot be written.
    static void Save();

private:
    static constexpr const char* s_setting_file_name = "Setting";

    static inline std::vector<std::pair<std::string, DataValue>> mSettings;
    static inline bool mIsInitialize = false;
};

}  // namespace fw
