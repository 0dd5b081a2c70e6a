/*
 * Keeps settings in one SQLite table and replaces a damaged file with a fresh one. OpenFile runs
 * an Opening, which configures the connection, checks the file, prepares the statements and loads
 * the rows; the first failing step ends the run and records its kind. Damage moves the file aside
 * and starts a second Opening, while other failures leave the file in place. Once open, Write
 * applies a batch in one transaction, reusing the statements held in Connection. A row that cannot
 * be read becomes a bad key and does not fail the open.
 */
#include "engine/platform/SettingsDatabase.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with: a REAL stays a REAL and a BLOB keeps its bytes.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// sqlite3_close_v2 accepts null and puts off the real close while statements are still open.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why an open failed. A damaged file is moved aside and replaced; otherwise (locked, out of
// memory, no file to create) the file is left alone.
enum class Failure { None, Damaged, Unavailable };

// These numbers are stored in the file. Reordering SettingType, or inserting a value before the
// last, would make existing rows read back as another type.
int TypeCode(SettingType type) {
    return static_cast<int>(type);
}

// SQLite's integrity report runs over several lines; the log takes one.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += "; ";
        } else {
            line += c;
        }
    }
    // The limit counts bytes after the newlines were widened, so a cut line is 203 bytes long with
    // its dots.
    constexpr size_t kLimit = 200;
    return line.size() > kLimit ? line.substr(0, kLimit) + "..." : line;
}

// Reads the key by length, so a zero byte inside it survives. SQLite gives a null pointer for an
// empty value, hence the size test before the string is built.
std::string RowKey(sqlite3_stmt* statement) {
    const void* bytes = sqlite3_column_blob(statement, 0);
    const int size = sqlite3_column_bytes(statement, 0);
    return size > 0 ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
}

// Reads the type and value of one row into entry, or says what is wrong with it.
std::optional<std::string> ReadRowValue(sqlite3_stmt* statement, SettingEntry& entry) {
    // INTEGER on a column is only a preference in SQLite, so a row can hold text or a blob here.
    if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) {
        return "its type code is not a number";
    }
    const sqlite3_int64 code = sqlite3_column_int64(statement, 1);
    // The storage class is read before the value is fetched, because fetching may convert the
    // value and make the reported class meaningless.
    const int storage = sqlite3_column_type(statement, 2);
    if (code == TypeCode(SettingType::Int)) {
        const sqlite3_int64 value = sqlite3_column_int64(statement, 2);
        // Checked in 64 bits before narrowing: 3000000000 is above INT_MAX, 2147483647, and makes
        // the row bad instead of wrapping to a negative number.
        if (storage != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
            return "an int that is not a 32-bit integer";
        }
        entry.type = SettingType::Int;
        entry.intValue = static_cast<int>(value);
        return std::nullopt;
    }
    if (code == TypeCode(SettingType::Float)) {
        const double value = sqlite3_column_double(statement, 2);
        // An integer is accepted as a float. Infinity passes, but a finite value such as 1e39 lies
        // beyond FLT_MAX and is refused before the cast.
        if ((storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) ||
            (std::isfinite(value) && std::fabs(value) > FLT_MAX)) {
            return "a float that is not a float number";
        }
        entry.type = SettingType::Float;
        entry.floatValue = static_cast<float>(value);
        return std::nullopt;
    }
    if (code == TypeCode(SettingType::String)) {
        // Write binds strings as blobs; rows that hold TEXT are accepted as well.
        if (storage != SQLITE_BLOB && storage != SQLITE_TEXT) {
            return "a string that is not text";
        }
        const void* bytes = sqlite3_column_blob(statement, 2);
        const int size = sqlite3_column_bytes(statement, 2);
        entry.type = SettingType::String;
        entry.stringValue =
            size > 0 ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : "";
        return std::nullopt;
    }
    return "unknown type code " + std::to_string(code);
}

}  // namespace

// Holds the open database and the statements that Write reuses. The statements belong to this db
// and cannot be used with another connection.
struct SettingsDatabase::Connection {
    Database db;  // declared first, so it closes after the statements are finalised
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

// One attempt at opening a database and loading its rows.
class SettingsDatabase::Opening {
public:
    Opening(std::string name, bool fileExisted) : name_(std::move(name)), fileExisted_(fileExisted) {}

    // Returns null at the first failure, with FailureKind and Message telling why. Some rows may
    // already be in loaded by then, so the caller has to empty it before going on.
    std::unique_ptr<Connection> Run(LoadedSettings& loaded) {
        auto connection = std::make_unique<Connection>();
        sqlite3* raw = nullptr;
        const int opened =
            sqlite3_open_v2(name_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually hands out a handle even when the open fails, and that handle must be
        // closed too, so it gets its owner before the result is checked.
        connection->db.reset(raw);
        db_ = raw;
        // The order matters. Configure finds a damaged file before the table is created in it.
        // CREATE TABLE leaves an existing table as it is, so CheckLayout must follow to catch one
        // with other columns, and the statements can be prepared only once the table is known to
        // fit.
        if (!Check(opened) || !Configure() ||
            !Check(sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr)) || !CheckLayout() ||
            !PrepareAll(*connection) || !Load(loaded)) {
            return nullptr;
        }
        // Commits happen every frame: never wait for a lock there, retry next frame instead.
        sqlite3_busy_timeout(db_, 0);
        return connection;
    }

    Failure FailureKind() const { return failure_; }
    const std::string& Message() const { return message_; }

private:
    // Always returns false, so a check can end in "return Fail(...)" or "condition || Fail(...)".
    bool Fail(bool damaged, std::string message) {
        failure_ = damaged ? Failure::Damaged : Failure::Unavailable;
        message_ = std::move(message);
        return false;
    }

    bool Check(int code) {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
            return true;
        }
        bool damaged = false;
        // Extended codes keep the primary code in the low byte: SQLITE_IOERR_READ is 266, and 266
        // & 0xff is 10, SQLITE_IOERR.
        switch (code & 0xff) {
            case SQLITE_NOTADB:
            case SQLITE_CORRUPT:
            case SQLITE_ERROR:  // our statements are fixed, so an SQL error means a foreign schema
                damaged = true;
                break;
            case SQLITE_CANTOPEN:
            case SQLITE_IOERR:
            case SQLITE_READONLY:
                // With a file already there, the file is taken to be at fault and can be replaced.
                // Without one, the place itself cannot hold a database, and moving things aside
                // would not help.
                damaged = fileExisted_;
                break;
            default:
                break;
        }
        // The message is copied into message_, so it stays readable after the connection has
        // closed. With no handle, only the general text for the code can be had.
        return Fail(damaged, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    }

    // Runs a one-row statement and returns its first column as text.
    std::optional<std::string> QueryText(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (!Check(sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr))) {
            return std::nullopt;
        }
        Statement statement(raw);
        const int stepped = sqlite3_step(raw);
        if (!Check(stepped)) {
            return std::nullopt;
        }
        // A statement without a row gives an empty string, which keeps nullopt for real errors.
        // The text belongs to the statement and is copied before that is finalised.
        const unsigned char* text = stepped == SQLITE_ROW ? sqlite3_column_text(raw, 0) : nullptr;
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }

    bool Configure() {
        // An existing file is only read here, so this is where "not a database" shows.
        sqlite3_busy_timeout(db_, 1000);
        const std::optional<std::string> journal = QueryText("PRAGMA journal_mode=WAL");
        if (!journal) {
            return false;
        }
        if (*journal != "wal") {
            Log::Warning("settings file " + name_ + ": journal mode is " + *journal + ", not wal");
        }
        // SQLite may open a write-protected file read-only and still report success, so this has
        // to be asked separately. It counts as damage, which makes OpenFile move the file aside.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            return Fail(true, "the file is read-only");
        }
        // In WAL mode NORMAL does not sync on every commit. A power cut can lose the latest
        // commits but leaves the database consistent.
        if (!Check(sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr))) {
            return false;
        }
        // A healthy file gives the single row "ok". Otherwise the first row of the report is
        // enough to refuse the file.
        const std::optional<std::string> integrity = QueryText("PRAGMA quick_check");
        if (!integrity) {
            return false;
        }
        return *integrity == "ok" || Fail(true, "integrity check: " + OneLine(*integrity));
    }

    // Joins the columns into one string of name:type, with :key added for the primary key, and
    // compares it with the layout kCreateTable produces. A further column "note TEXT" would append
    // " note:TEXT" and fail. The two must change together, or even a freshly created file would be
    // refused.
    bool CheckLayout() {
        sqlite3_stmt* raw = nullptr;
        if (!Check(sqlite3_prepare_v2(db_, "PRAGMA table_info(settings)", -1, &raw, nullptr))) {
            return false;
        }
        Statement statement(raw);
        std::string layout;
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(raw)) == SQLITE_ROW) {
            // In table_info rows, column 1 is the name, 2 the declared type and 5 the place in the
            // primary key, 0 for none.
            const unsigned char* column = sqlite3_column_text(raw, 1);
            const unsigned char* type = sqlite3_column_text(raw, 2);
            layout += layout.empty() ? "" : " ";
            layout += column != nullptr ? reinterpret_cast<const char*>(column) : "";
            layout += ':';
            layout += type != nullptr ? reinterpret_cast<const char*>(type) : "";
            layout += sqlite3_column_int(raw, 5) != 0 ? ":key" : "";
        }
        if (!Check(stepped)) {
            return false;
        }
        return layout == "key:TEXT:key type:INTEGER value:" ||
               Fail(true, "table settings has an unexpected layout (" + layout + ")");
    }

    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    bool Prepare(Statement& out, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return Check(code);
    }

    bool PrepareAll(Connection& c) {
        // BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere shows before any
        // change is made. The upsert replaces type and value together, which lets a key change its
        // type.
        return Prepare(c.begin, "BEGIN IMMEDIATE") && Prepare(c.commit, "COMMIT") &&
               Prepare(c.rollback, "ROLLBACK") &&
               Prepare(c.upsert,
                       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
               Prepare(c.remove, "DELETE FROM settings WHERE key = ?1") &&
               Prepare(c.removeAll, "DELETE FROM settings");
    }

    // A bad row is logged and its key collected while reading goes on; only an error from SQLite
    // fails the load.
    bool Load(LoadedSettings& loaded) {
        sqlite3_stmt* raw = nullptr;
        if (!Check(sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &raw, nullptr))) {
            return false;
        }
        Statement statement(raw);
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(raw)) == SQLITE_ROW) {
            SettingEntry entry;
            entry.key = RowKey(raw);
            if (std::optional<std::string> problem = ReadRowValue(raw, entry)) {
                Log::Warning("settings file " + name_ + ": dropping key '" + entry.key + "': " + *problem);
                // The key is moved out only after the warning has used it.
                loaded.badKeys.push_back(std::move(entry.key));
            } else {
                loaded.entries.push_back(std::move(entry));
            }
        }
        // The loop ends on SQLITE_DONE as well as on an error, and Check tells them apart.
        return Check(stepped);
    }

    std::string name_;
    bool fileExisted_;
    sqlite3* db_ = nullptr;
    Failure failure_ = Failure::None;
    std::string message_;
};

namespace {

// Looks at a symbolic link itself, so a link whose target is gone still counts as existing.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Moves the file and its journal companions to <file>.corrupt-<n>, n being the first free number.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& error) {
    constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    for (int n = 1;; ++n) {
        movedTo = WithSuffix(file, ".corrupt-" + std::to_string(n));
        // A number is taken if the file or any companion already uses it, so that no earlier copy
        // is overwritten. With .corrupt-1 present and only .corrupt-2-wal left of the second, n
        // becomes 3.
        bool taken = Exists(movedTo);
        for (const char* companion : kCompanions) {
            taken = taken || Exists(WithSuffix(movedTo, companion));
        }
        if (!taken) {
            break;
        }
    }
    std::error_code ec;
    // The main file goes first: if this fails, nothing has moved and the file is still together
    // with its journals.
    std::filesystem::rename(file, movedTo, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A journal left next to a fresh file would be replayed into it.
    for (const char* companion : kCompanions) {
        const std::filesystem::path from = WithSuffix(file, companion);
        if (!Exists(from)) {
            continue;
        }
        std::filesystem::rename(from, WithSuffix(movedTo, companion), ec);
        // A companion that cannot be moved is deleted instead, since what counts is that it no
        // longer lies beside the new file.
        if (ec && !std::filesystem::remove(from, ec)) {
            error = "cannot remove " + from.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

const char* SettingTypeName(SettingType type) {
    switch (type) {
        case SettingType::Int:
            return "int";
        case SettingType::Float:
            return "float";
        case SettingType::String:
            return "string";
    }
    return "int";
}

SettingsDatabase::SettingsDatabase(std::unique_ptr<Connection> connection, std::string name)
    : connection_(std::move(connection)), name_(std::move(name)) {}

// Defined here because unique_ptr needs the complete Connection type to delete it.
SettingsDatabase::~SettingsDatabase() = default;

std::unique_ptr<SettingsDatabase> SettingsDatabase::OpenFile(const std::filesystem::path& file,
                                                             LoadedSettings& loaded) {
    const std::string name = file.string();
    Opening first(name, Exists(file));
    if (std::unique_ptr<Connection> connection = first.Run(loaded)) {
        return std::unique_ptr<SettingsDatabase>(new SettingsDatabase(std::move(connection), name));
    }
    // Drops the rows that a load read before it failed.
    loaded = LoadedSettings{};
    if (first.FailureKind() != Failure::Damaged) {
        Log::Error("settings file " + name + " cannot be opened: " + first.Message());
        return nullptr;
    }
    std::filesystem::path movedTo;
    std::string moveError;
    // The failed Run has already closed its connection, so this process no longer holds the file
    // open through it during the rename.
    if (!MoveAside(file, movedTo, moveError)) {
        Log::Error("settings file " + name + " is damaged (" + first.Message() +
                   ") and cannot be moved aside: " + moveError);
        return nullptr;
    }
    Log::Error("settings file " + name + " is damaged (" + first.Message() + "); moved it to " +
               movedTo.string() + " and started with empty settings");
    // The old file has just been moved, hence false. A second failure is final and is not followed
    // by another move.
    Opening second(name, false);
    if (std::unique_ptr<Connection> connection = second.Run(loaded)) {
        return std::unique_ptr<SettingsDatabase>(new SettingsDatabase(std::move(connection), name));
    }
    Log::Error("settings file " + name + " cannot be created: " + second.Message());
    return nullptr;
}

// Runs begin, wipe, upserts, deletes and commit in that order, and the first failure skips the
// rest. A key in both lists ends up deleted, because the deletes run last.
bool SettingsDatabase::Write(const SettingsBatch& batch) {
    Connection& c = *connection_;
    auto run = [](sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        // Reset follows each step, successful or not, because SQLite refuses new bindings on a
        // statement that has run and was not reset.
        sqlite3_reset(statement);
        return code == SQLITE_DONE;
    };
    bool ok = run(c.begin.get());
    if (ok && batch.deleteAllFirst) {
        ok = run(c.removeAll.get());
    }
    for (size_t i = 0; ok && i < batch.writes.size(); ++i) {
        const SettingEntry& entry = batch.writes[i];
        sqlite3_stmt* upsert = c.upsert.get();
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the bytes must stay
        // unchanged until the statement has run. The batch outlives that step.
        sqlite3_bind_text64(upsert, 1, entry.key.data(), entry.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert, 2, TypeCode(entry.type));
        switch (entry.type) {
            case SettingType::Int:
                sqlite3_bind_int(upsert, 3, entry.intValue);
                break;
            case SettingType::Float:
                // Widening is exact, so the float comes back bit for bit.
                sqlite3_bind_double(upsert, 3, static_cast<double>(entry.floatValue));
                break;
            case SettingType::String:
                // data() is not null even for an empty string, so this stores an empty blob and
                // not NULL, which ReadRowValue would refuse.
                sqlite3_bind_blob64(upsert, 3, entry.stringValue.data(), entry.stringValue.size(),
                                    SQLITE_STATIC);
                break;
        }
        ok = run(upsert);
    }
    for (size_t i = 0; ok && i < batch.deletes.size(); ++i) {
        const std::string& key = batch.deletes[i];
        sqlite3_bind_text64(c.remove.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        ok = run(c.remove.get());
    }
    if (ok) {
        ok = run(c.commit.get());
    }
    if (!ok) {
        // Copied before the rollback, which would replace the connection's message.
        const std::string message = sqlite3_errmsg(c.db.get());
        // Zero means a transaction is still open, as after a commit that found the database busy.
        // When BEGIN failed, or SQLite has already rolled back by itself, ROLLBACK would only be
        // another error.
        if (sqlite3_get_autocommit(c.db.get()) == 0) {
            run(c.rollback.get());
        }
        if (!failing_) {
            Log::Error("settings: cannot write to " + name_ + ": " + message + "; will retry");
        }
        failing_ = true;
        return false;
    }
    if (failing_) {
        Log::Info("settings: writing to " + name_ + " works again");
        failing_ = false;
    }
    return true;
}

}  // namespace engine
