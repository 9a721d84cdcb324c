#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/platform/Log.h"

namespace fw {

/// The rows of one table, in the order they were listed and by key.
template <class Row>
class KeyedRows {
public:
    explicit KeyedRows(std::vector<Row> rows) : mRows(std::move(rows)) {
        for (const Row& row : mRows) {
            if (!mByKey.emplace(row.key, &row).second) Log::Fatal("A table has two rows keyed " + row.key);
        }
    }
    KeyedRows(const KeyedRows&) = delete;
    KeyedRows& operator=(const KeyedRows&) = delete;

    /// Null when no row has exactly that key.
    const Row* Find(std::string_view key) const {
        const auto found = mByKey.find(key);
        return found == mByKey.end() ? nullptr : found->second;
    }

    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }
    std::size_t size() const { return mRows.size(); }

private:
    std::vector<Row> mRows;
    std::unordered_map<std::string_view, const Row*> mByKey;
};

/// Makes a row type its own table. `Row` has the column `key` and a static `Rows()` that lists the data;
/// the table fills itself on first use, and its rows then stay where they are for the whole run.
///
/// A key's parts are joined by ":". Each may be given as a text, an integer or an enumeration's value.
template <class Row>
struct TemplateTable {
    /// Every row, in table order: `for (const GameTemplate& game : GameTemplate::Dic())`.
    static const KeyedRows<Row>& Dic() {
        static const KeyedRows<Row> msData(Row::Rows());
        return msData;
    }

    /// The row with that key, or null.
    template <class First, class... Rest>
    static const Row* Tem(const First& first, const Rest&... rest) {
        return Dic().Find((KeyPart(first) + ... + (':' + KeyPart(rest))));
    }

    /// The rows whose keys begin with these whole parts, in table order.
    template <class... Parts>
    static std::vector<const Row*> Lis(const Parts&... parts) {
        const std::string prefix = (std::string() + ... + (KeyPart(parts) + ':'));
        std::vector<const Row*> rows;
        for (const Row& row : Dic()) {
            if ((row.key + ':').starts_with(prefix)) rows.push_back(&row);
        }
        return rows;
    }

private:
    template <class Part>
    static std::string KeyPart(const Part& part) {
        if constexpr (std::is_integral_v<Part> || std::is_enum_v<Part>) {
            return std::to_string(static_cast<long long>(part));
        } else {
            return std::string(part);
        }
    }
};

}  // namespace fw
