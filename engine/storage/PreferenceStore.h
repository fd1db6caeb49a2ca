#pragma once
// Key-value preferences in one SQLite database. Values are int32, float32 or string; a key read as
// another type than it holds gives the caller's default. Every set is its own committed transaction
// (WAL journal), so a crash of the process loses nothing written before it. A damaged database file
// is moved aside on open, with an error logged, and a fresh one is used. A file that cannot be
// written (read-only, or in a read-only folder) is found on open: its values are copied into memory,
// one error is logged and the run goes on there; the file is left alone and tried again next start.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/Sqlite.h"

namespace engine {

class PreferenceStore {
public:
    // ":memory:" gives a store that lives as long as the object.
    explicit PreferenceStore(std::filesystem::path path);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    // What a key holds when a whole number is asked for, so callers can tell a stored value from a
    // missing one and from one they cannot use.
    enum class Stored { Missing, Value, OtherKind, OutOfRange };
    struct IntRead {
        Stored stored = Stored::Missing;
        std::int32_t value = 0;  // only for Stored::Value
    };
    IntRead ReadInt(std::string_view key) const;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Sets every pair in one transaction: after a crash either all of them hold or none does.
    void SetInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every set is already durable; kept as the explicit flush point callers expect.
    void Save();

    const std::filesystem::path& path() const { return _path; }

private:
    enum class Kind : int { Int = 1, Float = 2, String = 3 };
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult Open(const std::string& path, std::string& reason);
    void UseMemoryInstead(const std::string& reason);
    void CopyFromFileReadOnly();
    void Close();
    // Steps the lookup statement to the key's row; true when it holds a value of `kind`.
    bool Lookup(std::string_view key, Kind kind) const;
    template <typename Bind>
    void Put(std::string_view key, Kind kind, const Bind& bindValue);
    void Run(sqlite3_stmt* statement, std::string_view key, std::string_view what);

    std::filesystem::path _path;
    mutable std::mutex _mutex;
    sqlite::Database _db;
    sqlite::Statement _select;
    sqlite::Statement _upsert;
    sqlite::Statement _has;
    sqlite::Statement _delete;
    sqlite::Statement _deleteAll;
};

}  // namespace engine
