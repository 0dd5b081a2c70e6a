/*
 * Tests the settings store against real files: what reaches the disk and when, and what happens
 * when the file is locked, damaged or impossible to create. Tests open the store on a path in a
 * temporary folder, change it, then open a second store on the same path to see what was written.
 * A plain SQLite connection prepares awkward files or holds locks, and a log capture checks what
 * is reported. Destroying a store writes its pending changes, so many tests rely on the end of a
 * scope or of a temporary as their commit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::TempFolder;

namespace fs = std::filesystem;

// A second, plain connection for arranging files the store must cope with.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // SQLite allocates the error text and the caller must release it with sqlite3_free, which
    // ignores null. A failed statement fails the test but does not stop it.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }

    // The table name is joined into the SQL because SQLite can bind values but not identifiers. A
    // result of -1 means no row came back, for instance because the table does not exist.
    int Count(const std::string& table) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, ("SELECT count(*) FROM " + table).c_str(), -1, &statement, nullptr);
        const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return count;
    }

private:
    sqlite3* db_ = nullptr;
};

// Unlike the / operator, += on a path adds no separator, so "settings.db" and "-wal" give
// "settings.db-wal".
fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

class SettingsStoreFile : public ::testing::Test {
protected:
    // Must stay declared before file_, whose initializer uses it.
    TempFolder temp_;
    const fs::path file_ = temp_ / "settings.db";
};

TEST_F(SettingsStoreFile, CommittedValuesAreSeenByTheNextOpen) {
    auto writer = SettingsStore::OpenFile(file_);
    writer->SetInt("Coins", 250);
    writer->SetString("Language", "Deutsch");
    writer->Commit();
    // The writer is still open here, so the values must come from its commit and not from its
    // destruction.
    auto reader = SettingsStore::OpenFile(file_);
    EXPECT_EQ(reader->GetInt("Coins"), 250);
    EXPECT_EQ(reader->GetString("Language"), "Deutsch");
}

TEST_F(SettingsStoreFile, UncommittedWritesAreNotOnDiskUntilCommitOrDestruction) {
    auto writer = SettingsStore::OpenFile(file_);
    writer->SetInt("Coins", 1);
    // This temporary store reads the file afresh, so it cannot see what the writer holds in
    // memory.
    EXPECT_FALSE(SettingsStore::OpenFile(file_)->HasKey("Coins"));
    writer->Commit();
    writer->SetInt("Coins", 2);
    writer->SetInt("Other", 3);
    EXPECT_EQ(SettingsStore::OpenFile(file_)->GetInt("Coins"), 1);
    EXPECT_FALSE(SettingsStore::OpenFile(file_)->HasKey("Other"));
    // Destruction writes the two pending values without a call to Commit.
    writer.reset();
    auto reader = SettingsStore::OpenFile(file_);
    EXPECT_EQ(reader->GetInt("Coins"), 2);
    EXPECT_EQ(reader->GetInt("Other"), 3);
}

TEST_F(SettingsStoreFile, AFrameThatChangedNothingWritesNothing) {
    auto store = SettingsStore::OpenFile(file_);
    store->SetInt("Coins", 5);
    store->Commit();
    // In SQLite's write-ahead mode a commit appends to the -wal file, so its size shows whether
    // anything was written.
    const fs::path wal = WithSuffix(file_, "-wal");
    const auto walSize = fs::file_size(wal);
    for (int frame = 0; frame < 10; ++frame) {
        store->SetInt("Coins", 5);
        store->Commit();
    }
    EXPECT_EQ(fs::file_size(wal), walSize);
    // A real change must grow the file; otherwise the equal sizes above would prove nothing.
    store->SetInt("Coins", 6);
    store->Commit();
    EXPECT_GT(fs::file_size(wal), walSize);
}

TEST_F(SettingsStoreFile, AWriteSurvivesAProcessKilledAfterItsFrame) {
    // The child uses this pipe to report that its commit has returned, so the parent does not kill
    // it too early.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(20);  // never outlives a parent that failed to kill it
        // An exception must not leave this block, or the forked copy would carry on into the test
        // framework. The child ends only through _exit or a signal, so the store's destructor
        // cannot commit on the paths where it waits to be killed.
        try {
            auto store = SettingsStore::OpenFile(file_);
            store->SetInt("Coins", 1234);
            store->SetString("NameColorRed", "Ann");
            store->Commit();
            // Left uncommitted on purpose: after the kill this key must be absent while the two
            // before it are present.
            store->SetInt("NextFrame", 1);
            const char marker = 'c';
            if (::write(pipeFds[1], &marker, 1) == 1) {
                while (true) {
                    ::pause();
                }
            }
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(pipeFds[1]);
    char marker = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0
    // instead of blocking for good.
    const ssize_t got = ::read(pipeFds[0], &marker, 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    // Checked only after the kill and the wait, because a failed ASSERT returns at once and would
    // leave the child behind.
    ASSERT_EQ(got, 1) << "the child died before committing";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = SettingsStore::OpenFile(file_);
    EXPECT_EQ(store->GetInt("Coins"), 1234);
    EXPECT_EQ(store->GetString("NameColorRed"), "Ann");
    EXPECT_FALSE(store->HasKey("NextFrame"));
}

TEST_F(SettingsStoreFile, ACommitThatCannotLockTheFileIsRetriedNextFrame) {
    auto store = SettingsStore::OpenFile(file_);
    RawDatabase other(file_);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's commits fail until this
    // connection ends its transaction.
    other.Exec("BEGIN IMMEDIATE");
    LogCapture capture;
    store->SetInt("Coins", 9);
    store->Commit();
    store->Commit();
    // Two commits failed but only one message is expected, so a lock held for many frames does not
    // flood the log.
    EXPECT_EQ(capture.Count("cannot write to " + file_.string()), 1);
    EXPECT_EQ(store->GetInt("Coins"), 9);
    other.Exec("COMMIT");
    // Nothing is set again before this call, so the value that arrives on disk is the one kept
    // from the failed commits.
    store->Commit();
    EXPECT_TRUE(capture.Contains("works again"));
    EXPECT_EQ(SettingsStore::OpenFile(file_)->GetInt("Coins"), 9);
}

// One way of spoiling the file: damage runs on the path before the store first opens it, and
// messageFragment must appear in the logged error.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> damage;
    std::string messageFragment;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// Opening with in and out keeps the existing bytes, which allows a patch in the middle of a file.
// That mode fails when the file is absent, so the fallback opens with out alone, which creates it.
void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) {
        out.open(file, std::ios::binary | std::ios::out);
    }
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The values alone come to 200 * 50 = 10000 bytes, so the data cannot fit in one 4096-byte page.
// They are written when the store is destroyed on return.
void MakeStoreWithValues(const fs::path& file) {
    auto store = SettingsStore::OpenFile(file);
    for (int i = 0; i < 200; ++i) {
        store->SetString("key" + std::to_string(i), std::string(50, 'v'));
    }
}

class DamagedSettingsFile : public SettingsStoreFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSettingsFile, IsLoggedMovedAsideAndReplacedByAWorkingStore) {
    GetParam().damage(file_);
    {
        LogCapture capture;
        auto store = SettingsStore::OpenFile(file_);
        ASSERT_EQ(capture.Lines().size(), 1u);
        const LogLine& line = capture.Lines()[0];
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find(file_.string() + " is damaged"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(GetParam().messageFragment), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(".corrupt-1"), std::string::npos) << line.text;
        EXPECT_TRUE(store->Entries().empty());
        // Written when the store goes out of scope at the end of this block, and read back below.
        store->SetInt("Coins", 3);
    }
    EXPECT_TRUE(fs::exists(WithSuffix(file_, ".corrupt-1")));
    // The second open must log nothing, which shows that the replacement is a sound file and that
    // the recovery ran only once.
    LogCapture capture;
    EXPECT_EQ(SettingsStore::OpenFile(file_)->GetInt("Coins"), 3);
    EXPECT_TRUE(capture.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsFile,
    ::testing::Values(
        DamageCase{"Garbage", [](const fs::path& f) { WriteBytes(f, std::string(3000, '\x5a')); },
                   "not a database"},
        DamageCase{"TruncatedHeader",
                   [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16)); }, ""},
        DamageCase{"ScrambledTablePages",
                   [](const fs::path& f) {
                       MakeStoreWithValues(f);
                       // Starts at offset 4096, so the file header stays intact and the damage
                       // lies in what follows it.
                       WriteBytes(f, std::string(4096, '\xab'), 4096);
                   },
                   ""},
        DamageCase{
            "ForeignTable",
            [](const fs::path& f) { RawDatabase(f).Exec("CREATE TABLE settings (name TEXT, data BLOB)"); },
            "unexpected layout"},
        DamageCase{
            "MalformedSchema",
            [](const fs::path& f) {
                MakeStoreWithValues(f);
                RawDatabase db(f);
                db.Exec("PRAGMA writable_schema=ON");
                db.Exec("UPDATE sqlite_schema SET sql = 'CREATE TABLE settings (' WHERE name = 'settings'");
            },
            "malformed"},
        DamageCase{"FolderInItsPlace", [](const fs::path& f) { fs::create_directory(f); }, ""}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreFile, DamagedFilesNeverOverwriteEarlierOnes) {
    // With the first name taken, the damaged file has to move to .corrupt-2.
    temp_.WriteFile("settings.db.corrupt-1", "first");
    temp_.WriteFile("settings.db", "second");
    temp_.WriteFile("settings.db-wal", "stale journal");
    SettingsStore::OpenFile(file_)->SetInt("Coins", 1);
    EXPECT_EQ(ReadWholeFile(WithSuffix(file_, ".corrupt-1")), "first");
    EXPECT_EQ(ReadWholeFile(WithSuffix(file_, ".corrupt-2")), "second");
    // Whoever removes it, SQLite on close or the move, a stale journal never sits beside the fresh file.
    EXPECT_NE(ReadWholeFile(WithSuffix(file_, "-wal")), "stale journal");
    EXPECT_EQ(SettingsStore::OpenFile(file_)->GetInt("Coins"), 1);
}

TEST_F(SettingsStoreFile, NoUsableFileMeansAnInMemoryStoreForTheRun) {
    // A plain file stands where the folder would have to be, so the path cannot be created
    // whatever the permissions.
    temp_.WriteFile("afile", "");
    const fs::path impossible = temp_ / "afile/settings.db";
    LogCapture capture;
    auto store = SettingsStore::OpenFile(impossible);
    EXPECT_TRUE(capture.Contains(impossible.string()));
    EXPECT_TRUE(capture.Contains("in memory"));
    store->SetInt("Coins", 4);
    store->Commit();
    EXPECT_EQ(store->GetInt("Coins"), 4);
    EXPECT_EQ(ReadWholeFile(temp_ / "afile"), "");
}

TEST_F(SettingsStoreFile, UnreadableRowsAreLoggedSkippedAndRemoved) {
    // This first open creates the settings table that the raw INSERT needs, along with one good
    // row that must survive.
    SettingsStore::OpenFile(file_)->SetInt("good", 3);
    {
        RawDatabase db(file_);
        // Seven rows, each bad in one way. The second column is the type: 0 int, 1 float, 2
        // string. For example, 10000000000 exceeds INT_MAX, 1e300 exceeds FLT_MAX, and type 9 does
        // not exist.
        db.Exec(
            "INSERT INTO settings VALUES ('int as text', 0, 'x'), ('wide int', 0, 10000000000), "
            "('float null', 1, NULL), ('huge float', 1, 1e300), ('string as int', 2, 5), "
            "('unknown type', 9, 1), ('type as text', 'int', 1)");
    }
    LogCapture capture;
    auto store = SettingsStore::OpenFile(file_);
    EXPECT_EQ(capture.Count("dropping key"), 7);
    EXPECT_TRUE(capture.Contains("'wide int'"));
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("good"), 3);
    // No setting was changed since the open, so this commit shows that the dropped rows themselves
    // count as pending deletions.
    store->Commit();
    EXPECT_EQ(RawDatabase(file_).Count("settings"), 1);
}

TEST_F(SettingsStoreFile, ValuesWrittenByHandInCompatibleFormsAreRead) {
    SettingsStore::OpenFile(file_)->SetInt("seed", 1);
    // The integer 2 under the float type is accepted, since it converts without loss.
    RawDatabase(file_).Exec(
        "INSERT INTO settings VALUES ('text string', 2, 'typed'), ('integral float', 1, 2)");
    auto store = SettingsStore::OpenFile(file_);
    EXPECT_EQ(store->GetString("text string"), "typed");
    EXPECT_EQ(store->GetFloat("integral float"), 2.0f);
}

}  // namespace
}  // namespace engine
