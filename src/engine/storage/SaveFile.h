#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace fw {

using SavedValues = std::map<std::string, Preferences::Value, std::less<>>;
using SavedKeys = std::set<std::string, std::less<>>;

/// The SQLite file behind Preferences. Every operation throws SaveFile::Error.
class SaveFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool isDamage) : std::runtime_error(reason), IsDamage(isDamage) {}

        /// The contents are at fault, not the disk.
        bool IsDamage;
    };

    enum class Access {
        /// Makes the file when it is missing.
        ReadWrite,
        Read,
        /// Reads the main file alone, for a disk on which not even the journal's index can be made.
        ReadFrozen,
    };

    SaveFile(const std::filesystem::path& path, Access access);

    SavedValues ReadAll();
    /// In one transaction: empties the file if asked, then stores each of `keys`, or deletes it when
    /// `values` lacks it.
    void Write(const SavedValues& values, const SavedKeys& keys, bool emptyFirst);

    /// Renames the file and its journal to a name that is not taken, and gives that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

private:
    void Run(const char* sql);
    void CheckIntegrity();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mDatabase;
};

}  // namespace fw
