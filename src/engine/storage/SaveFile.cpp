#include "engine/storage/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <optional>
#include <utility>

namespace fw {
namespace {

/// How long to wait for a backup tool that has the file locked.
constexpr int kBusyMilliseconds = 100;

void Check(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    // The statements are fixed, so a plain SQL error means that the file holds some other table.
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw SaveFile::Error(sqlite3_errmsg(database), isDamage);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : mDatabase(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &mStatement, nullptr));
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int place, int value) { Check(mDatabase, sqlite3_bind_int(mStatement, place, value)); }
    void Bind(int place, float value) { Check(mDatabase, sqlite3_bind_double(mStatement, place, value)); }
    /// The text has to last until the statement has run.
    void Bind(int place, const std::string& text) {
        Check(mDatabase,
              sqlite3_bind_text64(mStatement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read; after the last, the statement is ready to run again.
    bool Step() {
        const int code = sqlite3_step(mStatement);
        Check(mDatabase, code);
        if (code == SQLITE_DONE) sqlite3_reset(mStatement);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStatement, column));
        return text ? std::string(text, sqlite3_column_bytes(mStatement, column)) : std::string();
    }

    /// Nothing for what the game cannot have written.
    std::optional<Preferences::Value> Value(int column) const {
        switch (sqlite3_column_type(mStatement, column)) {
            case SQLITE_TEXT: return Text(column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(mStatement, column));
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(mStatement, column);
                if (std::in_range<int>(number)) return static_cast<int>(number);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

private:
    sqlite3* mDatabase;
    sqlite3_stmt* mStatement = nullptr;
};

std::string ToUri(const std::filesystem::path& path, SaveFile::Access access) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
    switch (access) {
        case SaveFile::Access::ReadWrite: return uri + "?mode=rwc";
        case SaveFile::Access::Read: return uri + "?mode=ro";
        case SaveFile::Access::ReadFrozen: return uri + "?mode=ro&immutable=1";
    }
    return uri;
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& path, Access access) : mDatabase(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(ToUri(path, access).c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    mDatabase.reset(database);
    Check(database, code);
    sqlite3_busy_timeout(database, kBusyMilliseconds);

    // Closing folds the journal into the file, which must not happen to a damaged one.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    if (access != Access::ReadWrite) return;
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // A short journal is soon written over in place, which syncs faster than a file that grows.
    Run("PRAGMA wal_autocheckpoint = 64");
    // The value column has no type, so each value keeps its own.
    Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

SavedValues SaveFile::ReadAll() {
    SavedValues values;
    Statement select(mDatabase.get(), "SELECT key, value FROM preferences");
    while (select.Step()) {
        if (auto value = select.Value(1)) values.emplace(select.Text(0), std::move(*value));
    }
    return values;
}

void SaveFile::Write(const SavedValues& values, const SavedKeys& keys, bool emptyFirst) {
    Statement store(mDatabase.get(), "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
    Statement remove(mDatabase.get(), "DELETE FROM preferences WHERE key = ?1");
    // After a failure the caller closes the file, which rolls the transaction back.
    Run("BEGIN IMMEDIATE");
    if (emptyFirst) Run("DELETE FROM preferences");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        Statement& statement = found == values.end() ? remove : store;
        statement.Bind(1, key);
        if (found != values.end())
            std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
        statement.Step();
    }
    Run("COMMIT");
}

std::filesystem::path SaveFile::MoveAside(const std::filesystem::path& path) {
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    // The journal goes first: one left behind would be taken for the fresh file's.
    for (const char* ending : {"-wal", "-shm", ""}) {
        std::filesystem::rename(path.string() + ending, aside + ending, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw Error("it is damaged and cannot be moved aside: " + error.message(), false);
        }
    }
    return aside;
}

void SaveFile::Run(const char* sql) {
    Check(mDatabase.get(), sqlite3_exec(mDatabase.get(), sql, nullptr, nullptr, nullptr));
}

void SaveFile::CheckIntegrity() {
    Statement check(mDatabase.get(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Error("it fails the integrity check", true);
}

}  // namespace fw
