#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/storage/SaveFile.h"

namespace fw::Preferences {
namespace {

/// Keeps other games out of a folder. The lock is on the folder itself, so it needs no room on the disk,
/// and the system drops it when the process dies.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (mFolder >= 0) close(mFolder);
    }

    /// False only when someone else holds the lock.
    bool Take(const std::filesystem::path& folder) {
        std::error_code ignored;  // Opening the save file reports a folder that cannot be made.
        std::filesystem::create_directories(folder, ignored);
        if (mFolder < 0) mFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return flock(mFolder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }

private:
    int mFolder = -1;
};

struct Store {
    SavedValues Values;
    /// The keys that were set or deleted since the last save.
    SavedKeys Changed;
    bool DeletedAll = false;

    /// Empty while the store is not open; the values then live in memory only.
    std::filesystem::path Path;
    FolderLock Lock;
    /// Absent after a failure, so that the next save starts afresh.
    std::optional<SaveFile> File;
};

std::unique_ptr<Store> gStore = std::make_unique<Store>();

/// Takes in what is on disk, except where memory knows better.
void Adopt(SavedValues stored) {
    if (gStore->DeletedAll) return;
    for (const std::string& key : gStore->Changed) stored.erase(key);
    gStore->Values.merge(stored);
}

void OpenAndRead() {
    gStore->File.emplace(gStore->Path, SaveFile::Access::ReadWrite);
    const SavedValues stored = gStore->File->ReadAll();
    // The file may be a fresh one in place of one that was lost while the game ran.
    for (const auto& [key, value] : gStore->Values) {
        if (!stored.contains(key)) gStore->Changed.insert(key);
    }
    Adopt(stored);
}

void Connect() {
    try {
        OpenAndRead();
    } catch (const SaveFile::Error& error) {
        gStore->File.reset();
        if (!error.IsDamage) throw;
        const std::filesystem::path aside = SaveFile::MoveAside(gStore->Path);
        Log::Warning("The save file was damaged ({}). It is kept as {} and the game starts a fresh one.",
                     error.what(), aside.string());
        OpenAndRead();
    }
}

/// The progress so far may well be readable on a disk that takes no more.
void ReadWithoutWriting() {
    for (const SaveFile::Access access : {SaveFile::Access::Read, SaveFile::Access::ReadFrozen}) {
        try {
            return Adopt(SaveFile(gStore->Path, access).ReadAll());
        } catch (const SaveFile::Error&) {
            // The caller has reported the trouble with this file already.
        }
    }
}

void ReportFailure(const SaveFile::Error& error) {
    gStore->File.reset();
    Log::Error("Cannot save to {}: {}. The game goes on and will try again.", gStore->Path.string(),
               error.what());
}

template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    gStore->Values.insert_or_assign(std::string(key), std::move(value));
    gStore->Changed.emplace(key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

const Value* Find(std::string_view key) {
    const auto found = gStore->Values.find(key);
    return found == gStore->Values.end() ? nullptr : &found->second;
}

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : gStore->Values) keys.push_back(key);
    return keys;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Delete(std::string_view key) {
    if (gStore->Values.erase(std::string(key)) > 0) gStore->Changed.emplace(key);
}

void DeleteAll() {
    gStore->Values.clear();
    gStore->Changed.clear();
    gStore->DeletedAll = true;
}

bool Save() {
    Store& store = *gStore;
    if (store.Changed.empty() && !store.DeletedAll) return true;
    if (store.Path.empty()) return false;
    try {
        if (!store.File) {
            if (!store.Lock.Take(store.Path.parent_path()))
                throw SaveFile::Error("another game uses it", false);
            Connect();
        }
        store.File->Write(store.Values, store.Changed, store.DeletedAll);
    } catch (const SaveFile::Error& error) {
        ReportFailure(error);
        return false;
    }
    store.Changed.clear();
    store.DeletedAll = false;
    return true;
}

void Open(const std::filesystem::path& folder) {
    Close();
    if (!gStore->Lock.Take(folder)) {
        Close();
        throw StartError(
            fmt::format("Another game is using {}. Close it first, or choose another folder with --data-dir.",
                        folder.string()));
    }
    gStore->Path = folder / "save.db";
    try {
        Connect();
    } catch (const SaveFile::Error& error) {
        ReportFailure(error);
        ReadWithoutWriting();
    }
}

void Close() {
    Save();
    gStore = std::make_unique<Store>();
}

}  // namespace fw::Preferences
