/*
 * Keeps typed preferences in one SQLite table and serves reads and writes through a few prepared
 * statements that stay open with the connection. Construction settles which database is used: the
 * file itself, a fresh file after a damaged one was set aside, or a memory database filled from
 * the file. After that, each getter and setter locks the mutex, binds and steps a shared
 * statement, and resets it before the lock is released. SQLite failures are logged and not thrown,
 * so reads fall back and writes return normally.
 */
#include "engine/storage/PreferenceStore.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, and the kind column records which setter wrote it. The statement runs at every open
// and leaves an existing table as it is.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// The low byte of an extended result code is the primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xFF gives 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// UTC, with digits and one hyphen only, so the text can be part of a file name. gmtime_r fills a
// local struct and not the static one that gmtime shares between threads.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Moves the database and its journal files out of the way under one free name.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
    // Taken once, so all attempts share the stamp and differ only in the counter: the first has no
    // suffix, the next ones end in -1, -2 and so on.
    const std::string stamp = Timestamp();
    std::filesystem::path target;
    for (int attempt = 0;; ++attempt) {
        target = path;
        target += ".damaged-" + stamp + (attempt ? Cat("-", attempt) : std::string());
        if (!std::filesystem::exists(target)) break;
    }
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
        Log::Error(Cat("Cannot move the damaged preference file ", path.string(), " aside: ", error.message()));
        // If renaming fails the file is deleted, since the caller needs the path free to create a
        // new database there.
        std::filesystem::remove(path, error);
    }
    // SQLite finds these files by the database name plus the suffix. Left behind, they would sit
    // beside the fresh database; renamed with the same suffix, they still belong to the one that
    // was moved.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path journal = path;
        journal += suffix;
        if (!std::filesystem::exists(journal, error)) continue;
        std::filesystem::path journalTarget = target;
        journalTarget += suffix;
        std::filesystem::rename(journal, journalTarget, error);
        if (error) std::filesystem::remove(journal, error);
    }
    return target;
}

// The key is parameter 1 in each statement that takes one. SQLITE_STATIC means SQLite keeps the
// pointer and makes no copy, so the characters must stay valid until the step is done; callers
// step before they return. The explicit length allows keys without a terminating zero.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

// Always tries the real file first. Only damage leads to a second try on the same path; a file
// that merely can't be accessed is left where it is.
PreferenceStore::PreferenceStore(std::filesystem::path path) : _path(std::move(path)) {
    if (_path != ":memory:" && _path.has_parent_path()) {
        std::error_code ignored;
        // The error is ignored because a missing folder makes the open below fail, and that
        // failure carries a reason.
        std::filesystem::create_directories(_path.parent_path(), ignored);
    }
    std::string reason;
    const OpenResult result = Open(_path.string(), reason);
    if (result == OpenResult::Ok && sqlite3_db_readonly(_db.get(), "main") == 1) {
        // A read-only file opens without an error, and every set would then fail on its own.
        Close();
        UseMemoryInstead("the file or its folder is read-only");
        return;
    }
    if (result == OpenResult::Ok) return;
    // Open can fail with the connection and some statements already set, so they are released
    // before the file is moved or replaced.
    Close();
    if (result == OpenResult::Damaged) {
        const std::filesystem::path aside = MoveAside(_path);
        Log::Error(Cat("The preference file ", _path.string(), " is damaged (", reason, "); moved it to ",
                       aside.string(), " and started a fresh one"));
        // The fresh file must also be writable. If this open fails, it overwrites the reason, and
        // the message below then tells of the second failure.
        if (Open(_path.string(), reason) == OpenResult::Ok && sqlite3_db_readonly(_db.get(), "main") == 0) return;
        Close();
    }
    UseMemoryInstead(reason);
}

void PreferenceStore::UseMemoryInstead(const std::string& reason) {
    Log::Error(Cat("Cannot write the preference file ", _path.string(), " (", reason,
                   "); this run's progress is kept in memory and the file is tried again at the next start"));
    std::string ignored;
    // Open prepares the same statements on the memory database, so the getters and setters work
    // unchanged. It has to come before the copy, which writes through the upsert statement.
    Open(":memory:", ignored);
    CopyFromFileReadOnly();
}

// The progress stored so far, so a run that cannot save still starts where the player was.
void PreferenceStore::CopyFromFileReadOnly() {
    std::error_code error;
    // A missing file ends the copy here, as when a damaged one was just moved away; the store then
    // starts empty.
    if (!std::filesystem::is_regular_file(_path, error)) return;
    // Immutable: no lock, journal or shared-memory file is needed, in a folder that may be read-only.
    const std::string uri = "file:" + _path.string() + "?mode=ro&immutable=1";
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Takes ownership before the result is checked, because sqlite3_open_v2 usually returns a
    // handle even on failure, and that handle must be closed too.
    const sqlite::Database file(raw);
    if (opened != SQLITE_OK) return;
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(file.get(), "SELECT key, kind, value FROM preferences", -1, &rawStatement, nullptr) != SQLITE_OK) {
        return;
    }
    const sqlite::Statement rows(rawStatement);
    sqlite3_stmt* upsert = _upsert.get();
    // Any result other than a row ends the loop, so a read error partway keeps the rows copied so
    // far.
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        // Declared inside the loop so the statement is reset after every row; SQLite refuses new
        // bindings on a statement that has been stepped and not reset.
        const sqlite::ResetOnExit reset(upsert);
        // Binding the column values directly keeps their storage class, so integers,
        // floating-point numbers, text and NULL arrive as they were stored.
        sqlite3_bind_value(upsert, 1, sqlite3_column_value(rows.get(), 0));
        sqlite3_bind_value(upsert, 2, sqlite3_column_value(rows.get(), 1));
        sqlite3_bind_value(upsert, 3, sqlite3_column_value(rows.get(), 2));
        sqlite3_step(upsert);
    }
}

PreferenceStore::~PreferenceStore() = default;

// Opens the path, checks it and prepares all statements. On anything but Ok it may leave members
// half set, and the caller is expected to call Close. The result matters beyond logging: Damaged
// makes the constructor move the file, Failed leaves it alone.
PreferenceStore::OpenResult PreferenceStore::Open(const std::string& path, std::string& reason) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Stored before the check, since the error text is read from this handle and it needs closing
    // even after a failed open.
    _db.reset(raw);
    if (opened != SQLITE_OK) {
        reason = sqlite::ErrorText(_db.get());
        return IsDamage(opened) ? OpenResult::Damaged : OpenResult::Failed;
    }
    // From here on results carry extra detail in their upper bits, which is why the code below
    // masks them down to the primary code.
    sqlite3_extended_result_codes(_db.get(), 1);
    // Waits up to 2000 milliseconds for another connection's lock before a call reports busy.
    sqlite3_busy_timeout(_db.get(), 2000);

    // Damage shows on the first statement that reads the file; from there on, any failure to set the
    // store up means the file is not one of ours.
    const auto fail = [&](int code) {
        // Read first, because the message belongs to the latest failed call on this connection.
        reason = sqlite::ErrorText(_db.get());
        const int primary = code & 0xFF;
        // These codes speak of access or space and not of content. SQLITE_IOERR_READ is 266, which
        // masks to 10, SQLITE_IOERR, and counts as Failed; a plain SQLITE_ERROR, such as a table
        // lacking an expected column, counts as Damaged.
        const bool cannotTouch = primary == SQLITE_CANTOPEN || primary == SQLITE_BUSY || primary == SQLITE_PERM ||
                                 primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_FULL;
        return cannotTouch ? OpenResult::Failed : OpenResult::Damaged;
    };
    // Returns the code and leaves judging it to the caller. On an error SQLite sets the raw
    // pointer to null, so the statement is left empty.
    const auto prepare = [&](const char* sql, sqlite::Statement& statement) {
        sqlite3_stmt* rawStatement = nullptr;
        const int code = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &rawStatement, nullptr);
        statement.reset(rawStatement);
        return code;
    };

    // WAL with a sync at checkpoints only: a commit is in the log file before the set returns, so a
    // crash of the process loses nothing; a power cut may lose the last sets, never the file.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (const int code = sqlite3_exec(_db.get(), pragma, nullptr, nullptr, nullptr); code != SQLITE_OK) {
            return fail(code);
        }
    }
    {
        // The block ends the check statement before the schema is written; it is stepped only once
        // and would otherwise remain active.
        sqlite::Statement check;
        if (const int code = prepare("PRAGMA quick_check", check); code != SQLITE_OK) return fail(code);
        const int stepped = sqlite3_step(check.get());
        if (stepped != SQLITE_ROW) return fail(stepped);
        const auto* text = sqlite3_column_text(check.get(), 0);
        // A sound database gives the single row "ok", otherwise rows describe problems and the
        // first one becomes the reason. Null text turns into an empty verdict, which counts as
        // damage.
        const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        if (verdict != "ok") {
            reason = "integrity check: " + verdict;
            return OpenResult::Damaged;
        }
    }
    if (const int code = sqlite3_exec(_db.get(), kSchema, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return fail(code);
    }
    // Preparing also tests the table: CREATE TABLE IF NOT EXISTS accepts any existing table of
    // that name, but these fail if a column is missing. The upsert replaces kind and value
    // together, so a key stored as an int and then as a float keeps one row, of the float kind.
    const std::pair<const char*, sqlite::Statement*> statements[] = {
        {"SELECT kind, value FROM preferences WHERE key = ?1", &_select},
        {"INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
         " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
         &_upsert},
        {"SELECT 1 FROM preferences WHERE key = ?1", &_has},
        {"DELETE FROM preferences WHERE key = ?1", &_delete},
        {"DELETE FROM preferences", &_deleteAll},
    };
    for (const auto& [sql, statement] : statements) {
        if (const int code = prepare(sql, *statement); code != SQLITE_OK) return fail(code);
    }
    // A write transaction opened and dropped: a file that can be read but not locked for writing
    // shows here, not at the first set.
    if (const int code = sqlite3_exec(_db.get(), "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return fail(code);
    }
    return OpenResult::Ok;
}

// Statements go before the connection they belong to, since sqlite3_close refuses a connection
// that still has unfinalized statements. Calling this with some or all of them empty does no harm.
void PreferenceStore::Close() {
    for (sqlite::Statement* statement : {&_select, &_upsert, &_has, &_delete, &_deleteAll}) statement->reset();
    _db.reset();
}

// Takes no lock and does no reset: the caller must hold the mutex and a reset guard. On true the
// statement still stands on the row, so the caller can read the value from column 1. A key stored
// under another kind gives false, just like a missing one.
bool PreferenceStore::Lookup(std::string_view key, Kind kind) const {
    sqlite3_stmt* statement = _select.get();
    BindKey(statement, key);
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return sqlite3_column_int(statement, 0) == static_cast<int>(kind);
    // SQLITE_DONE only means there is no such key, so it isn't logged.
    if (code != SQLITE_DONE) Log::Error(Cat("Reading preference '", key, "' failed: ", sqlite::ErrorText(_db.get())));
    return false;
}

// Tells apart the cases that GetInt merges into its fallback. It steps the statement itself
// because Lookup would report a missing key and a key of another kind alike.
PreferenceStore::IntRead PreferenceStore::ReadInt(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    sqlite3_stmt* statement = _select.get();
    const sqlite::ResetOnExit reset(statement);
    BindKey(statement, key);
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) Log::Error(Cat("Reading preference '", key, "' failed: ", sqlite::ErrorText(_db.get())));
        return {};
    }
    // Both the recorded kind and the actual storage class must be integer, because the untyped
    // column accepts anything.
    if (sqlite3_column_int(statement, 0) != static_cast<int>(Kind::Int) || sqlite3_column_type(statement, 1) != SQLITE_INTEGER) {
        return {Stored::OtherKind, 0};
    }
    // Read as 64 bits, as sqlite3_column_int would silently keep the low 32: a stored 4294967297
    // would come back as 1, while here it is reported as out of range.
    const sqlite3_int64 value = sqlite3_column_int64(statement, 1);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return {Stored::OutOfRange, 0};
    }
    return {Stored::Value, static_cast<std::int32_t>(value)};
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    // No lock here, since ReadInt takes the mutex itself.
    const IntRead read = ReadInt(key);
    return read.stored == Stored::Value ? read.value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    // The order of these two lines matters: locals are destroyed in reverse, so the statement is
    // reset while the mutex is still held.
    const std::lock_guard lock(_mutex);
    const sqlite::ResetOnExit reset(_select.get());
    if (!Lookup(key, Kind::Float)) return fallback;
    // SQLite keeps NaN as NULL.
    if (sqlite3_column_type(_select.get(), 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    // SetFloat widened a float to a double, which is exact, so narrowing it again returns the same
    // value.
    return static_cast<float>(sqlite3_column_double(_select.get(), 1));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::lock_guard lock(_mutex);
    const sqlite::ResetOnExit reset(_select.get());
    if (!Lookup(key, Kind::String)) return std::string(fallback);
    // The pointer is valid only until the statement is reset, so the text is copied into the
    // result before the guard runs. Using the byte count keeps zero bytes inside the text.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(_select.get(), 1));
    const int size = sqlite3_column_bytes(_select.get(), 1);
    // SQLite returns a null pointer for a value of length zero, so a stored empty string comes
    // back empty and not as the fallback.
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// The shared path of the single-value setters: key and kind are bound here, and the callback binds
// the value as parameter 3. The step happens before this returns, so the callback may bind memory
// that lives only as long as the setter's arguments.
template <typename Bind>
void PreferenceStore::Put(std::string_view key, Kind kind, const Bind& bindValue) {
    const std::lock_guard lock(_mutex);
    sqlite3_stmt* statement = _upsert.get();
    const sqlite::ResetOnExit reset(statement);
    BindKey(statement, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(kind));
    bindValue(statement, 3);
    Run(statement, key, "Storing");
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, Kind::Int, [value](sqlite3_stmt* statement, int index) { sqlite3_bind_int(statement, index, value); });
}

// Stores several ints under one lock and one transaction, so they reach the file together. The
// upsert is repeated here because Put would lock the mutex again. If a key appears twice, the
// later value wins.
void PreferenceStore::SetInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
    const std::lock_guard lock(_mutex);
    // IMMEDIATE takes the write lock now and not at the first insert. If it can't be had, the loop
    // still runs and each value commits on its own.
    const bool inTransaction = _db && sqlite3_exec(_db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!inTransaction) Log::Error(Cat("Starting a preference transaction failed: ", sqlite::ErrorText(_db.get())));
    sqlite3_stmt* statement = _upsert.get();
    for (const auto& [key, value] : values) {
        const sqlite::ResetOnExit reset(statement);
        BindKey(statement, key);
        sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(statement, 3, value);
        // A value that fails is logged, and the others go on to the commit.
        Run(statement, key, "Storing");
    }
    if (inTransaction && sqlite3_exec(_db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(Cat("Committing preferences failed: ", sqlite::ErrorText(_db.get())));
        // A commit that fails, for instance as busy, can leave the transaction open; later sets
        // would then join it and the next BEGIN would fail.
        sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, Kind::Float, [value](sqlite3_stmt* statement, int index) {
        sqlite3_bind_double(statement, index, static_cast<double>(value));
    });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Kind::String, [value](sqlite3_stmt* statement, int index) {
        sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

// True for a key of any kind, so a getter of another type may still return its fallback. A failed
// read counts as absent and isn't logged.
bool PreferenceStore::HasKey(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    const sqlite::ResetOnExit reset(_has.get());
    BindKey(_has.get(), key);
    return sqlite3_step(_has.get()) == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const std::lock_guard lock(_mutex);
    const sqlite::ResetOnExit reset(_delete.get());
    BindKey(_delete.get(), key);
    // Deleting a key that doesn't exist also ends in SQLITE_DONE, so it isn't reported as an
    // error.
    Run(_delete.get(), key, "Deleting");
}

void PreferenceStore::DeleteAll() {
    const std::lock_guard lock(_mutex);
    const sqlite::ResetOnExit reset(_deleteAll.get());
    // The asterisk only fills the key's place in a log message; the statement has no parameters.
    Run(_deleteAll.get(), "*", "Deleting");
}

// Nothing is left to flush: a single set commits by itself when its statement finishes, and
// SetInts commits before it returns.
void PreferenceStore::Save() {}

// For statements that return no rows, so anything but SQLITE_DONE is a failure. The caller holds
// the mutex and resets the statement afterwards; the failure goes to the log only.
void PreferenceStore::Run(sqlite3_stmt* statement, std::string_view key, std::string_view what) {
    if (const int code = sqlite3_step(statement); code != SQLITE_DONE) {
        Log::Error(Cat(what, " preference '", key, "' failed: ", sqlite::ErrorText(_db.get())));
    }
}

}  // namespace engine
