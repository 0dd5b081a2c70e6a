/*
 * Checks that progress survives when the save file and the settings store disagree or one of them
 * is unusable: early writes, damaged files, a store in memory, a locked database, an interrupted
 * save. A test prepares store and file, loads the backup scene, steps past the restore delay, then
 * compares store, file and log. What was written before the restore and in which run decides which
 * side wins, so the order of those steps is part of each test. Calling Start() again plays the
 * next start of the game over the same folder.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <functional>

#include "engine/platform/Log.h"
#include "shell/backup/GameDataFixture.h"
#include "shell/backup/SaveSystem.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A whole backup file in good order.
std::string Backup(int coins, const std::string& redName, int colorRed = 1, int saveNum = 7) {
    // Keys and amounts are parallel lists tied by index: coins belongs to "Coins" and colorRed to
    // "ColorRed". The name is pasted in without escaping, so it must hold no quote or backslash.
    return R"({"JsonKeysList":["Coins","ColorRed"],"JsonAmountList":[)" + std::to_string(coins) + "," +
           std::to_string(colorRed) + R"(],"JsonNamesKeysList":["NameColorRed"],"JsonNamesAmountList":[")" +
           redName + R"("],"JsonMyPoints":1.5,"JsonSaveNum":)" + std::to_string(saveNum) + "}";
}

// After the restore, every frame that changes a key the backup holds ends with the file holding
// it: once, however many keys the frame changed, and not for keys the backup does not hold.
TEST_F(GameDataTest, ABackedUpChangeIsInTheFileByTheEndOfItsFrame) {
    Load();
    UntilRestored();
    // From here on this is the expected save number; it is raised by as many writes as each step
    // should cause.
    int saves = SaveNumber();
    ASSERT_GT(saves, 0);

    engine::Settings::AddInt("YellowScore", 50);
    engine::Settings::AddInt("Coins", 40);
    Store().SetInt("PlayerNumers", 3);
    harness_->Step(1);
    EXPECT_EQ(FileValue("YellowScore"), 50);
    EXPECT_EQ(FileValue("Coins"), 40);
    EXPECT_EQ(SaveNumber(), ++saves) << "one write for the frame";
    harness_->Step(30);
    EXPECT_EQ(SaveNumber(), saves) << "nothing more while nothing changes";

    struct Case {
        const char* what;
        std::function<void()> change;
        int saves;  // by the end of the frame
    };
    const Case cases[] = {
        {"a key the backup does not hold", [] { engine::Settings::SetInt("NeedBot", 1); }, 0},
        {"the same value again", [] { engine::Settings::SetInt("Coins", 40); }, 0},
        {"a change and its undoing in one frame",
         [] {
             // Coins is 40 when this row starts. The comparison is made at the end of the frame,
             // where 40, 41, 40 looks like no change.
             engine::Settings::SetInt("Coins", 41);
             engine::Settings::SetInt("Coins", 40);
         },
         0},
        {"an explicit save covers its frame",
         [] {
             // SaveData() writes the 45 itself, so the end of the frame finds nothing left to
             // write and the number goes up by one, not two.
             engine::Settings::SetInt("Coins", 45);
             GameData::Instance->SaveData();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows build on each other in one store: the second and third need Coins to be 40, and
        // the last leaves the 45 checked after the loop.
        c.change();
        harness_->Step(1);
        saves += c.saves;
        EXPECT_EQ(SaveNumber(), saves);
    }
    EXPECT_EQ(FileValue("Coins"), 45);

    // Text goes through the names list and the float CurPoints into JsonMyPoints, so this covers
    // the two paths that the integer keys do not.
    Store().SetString("NameColorBlue", "Bo");
    Store().SetFloat("CurPoints", 12.5f);
    harness_->Step(1);
    EXPECT_EQ(FileValue("NameColorBlue"), "Bo");
    EXPECT_EQ(nlohmann::json::parse(ReadFile())["JsonMyPoints"], 12.5);
}

// A value this run writes before the restore (a --set, say) is newer than the file: it goes into
// the file at once, and the restore keeps it.
TEST_F(GameDataTest, AValueWrittenBeforeTheRestoreIsNeverTakenBack) {
    WriteFile(Backup(5, "Kim"));
    Store().SetInt("Coins", 500);
    Load();
    // One frame is far short of the restore delay, so the checks that follow show the file before
    // the restore has run.
    harness_->Step(1);
    EXPECT_EQ(FileValue("Coins"), 500);
    EXPECT_EQ(FileValue("NameColorRed"), "Kim") << "the rest of the file stays";
    // Putting the early value into the file does not count as a save: the number stays at the 7
    // the file came with.
    EXPECT_EQ(SaveNumber(), 7);
    UntilRestored();
    EXPECT_EQ(Store().GetInt("Coins"), 500);
    EXPECT_EQ(Store().GetString("NameColorRed"), "Kim");

    // A new start over the same folder, with nothing written early this time, shows that 500 and
    // not the file's former 5 has lasted.
    Start("en_US");
    Load();
    UntilRestored();
    EXPECT_EQ(Store().GetInt("Coins"), 500) << "the next start";
}

TEST_F(GameDataTest, AValueWrittenBeforeTheRestoreOfADamagedFileIsKeptAndBackedUp) {
    // Two keys but one amount make this file damaged, although "Coins" itself still has its value
    // 5.
    WriteFile(R"({"JsonKeysList":["Coins","EarnedCoins"],"JsonAmountList":[5],"JsonNamesKeysList":[],)"
              R"("JsonNamesAmountList":[],"JsonMyPoints":0,"JsonSaveNum":3})");
    Store().SetInt("Coins", 500);
    Load();
    harness_->Step(1);
    EXPECT_EQ(FileValue("Coins"), 5) << "a damaged file is not patched";
    UntilRestored();
    EXPECT_EQ(Store().GetInt("Coins"), 500);
    EXPECT_EQ(FileValue("Coins"), 500) << "a whole file replaces the damaged one";
    // The damaged text is set aside under another name before the whole file takes its place.
    EXPECT_TRUE(fs::exists(folder_.Path() / "Saves" / "save.damaged.txt"));
}

// A game scene started directly gets first-start seats until the restore; they are stand-ins,
// not the player's choice, and must not replace the backup's.
TEST_F(GameDataTest, FirstStartSeatsOfADirectStartGiveWayToTheBackup) {
    WriteFile(Backup(5, "Kim", 9));
    Load();
    // Called between the load and the restore, as a directly started game scene would. It would
    // give ColorRed the value 1, so the 9 in the file tells the two apart.
    GameData::WriteFirstStartDefaults();
    harness_->Step(1);
    EXPECT_EQ(FileValue("ColorRed"), 9);
    UntilRestored();
    EXPECT_EQ(Store().GetInt("ColorRed"), 9);
    EXPECT_EQ(Store().GetString("NameColorRed"), "Kim");
}

TEST_F(GameDataTest, AStoreInMemoryNeverWritesTheBackup) {
    for (bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "a backup to restore" : "no backup");
        // Clears away the previous row's save so that "no backup" really means no file.
        std::filesystem::remove_all(File().parent_path());
        if (withFile) {
            WriteFile(Backup(5, "Kim"));
        }
        Start("en_US");
        // Swapped after Start() and before Load(), so the backup service meets only the store in
        // memory.
        harness_->Engine().Services().settings = engine::SettingsStore::InMemory();
        engine::LogCapture log;
        Load();
        UntilRestored();
        Store().SetInt("Coins", 99);
        // Even an explicit save must leave the file alone.
        GameData::Instance->SaveData();
        harness_->Step(2);
        EXPECT_EQ(Store().GetInt("ColorRed"), 1);
        // Reading still works: the file is restored into memory, and without one the first-start
        // name appears.
        EXPECT_EQ(Store().GetString("NameColorRed"), withFile ? "Kim" : "Player 1");
        // The file is compared as a whole, so even a rewrite with equal values in another form
        // would fail. Without a backup the result must be nullopt: no file was created.
        EXPECT_EQ(engine::ReadWholeFile(File()), withFile ? std::optional(Backup(5, "Kim")) : std::nullopt);
        EXPECT_EQ(log.Count("kept in memory only"), 1);
    }
}

// Another process holds the settings file: that run keeps its settings in memory, and whatever
// it finds of the backup, the next normal start still has the progress in the store.
TEST_F(GameDataTest, ALockedStoreLeavesTheProgressForTheNextStart) {
    const fs::path database = folder_.Path() / "settings.db";
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool rewritten;  // the next start writes a whole backup in its place
    };
    const Case cases[] = {
        {"no backup", [this] { fs::remove(File()); }, false},
        {"a backup that is not JSON", [this] { WriteFile("{\"JsonKeysList\":[\"Coi"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The backup and the database both go, so a row does not inherit the other's 777 coins.
        fs::remove_all(folder_.Path() / "Saves");
        fs::remove(database);
        Start("en_US");
        Load();
        UntilRestored();
        Store().SetInt("Coins", 777);
        Store().SetString("NameColorRed", "Ann");
        harness_->Step(1);
        // Ends the first run and closes its store, so the progress is on disk before the backup is
        // damaged and the database is locked.
        harness_.reset();
        c.damage();
        {
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open(database.c_str(), &other), SQLITE_OK);
            // A second connection takes the database exclusively, which makes the Start() below
            // fall back to a store in memory.
            sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
            engine::LogCapture log;
            Start("en_US");
            EXPECT_TRUE(Store().IsInMemory());
            Load();
            UntilRestored();
            harness_->Step(2);
            EXPECT_EQ(Store().GetInt("Coins"), 0) << "first-start values, for this run only";
            EXPECT_TRUE(log.Contains("kept in memory only"));
            // The run ends before the lock is released, so no part of it can reach the database.
            harness_.reset();
            sqlite3_close(other);
        }
        Start("en_US");
        ASSERT_FALSE(Store().IsInMemory());
        Load();
        UntilRestored();
        harness_->Step(1);
        EXPECT_EQ(Store().GetInt("Coins"), 777);
        EXPECT_EQ(Store().GetString("NameColorRed"), "Ann");
        // With no backup at all, the next start leaves the file missing and FileValue() gives
        // null. A damaged one is replaced by a whole file that holds the store's 777.
        EXPECT_EQ(FileValue("Coins"), c.rewritten ? nlohmann::json(777) : nlohmann::json()) << ReadFile();
    }
}

// A names list that is damaged says nothing about the names: the store keeps its own. A first
// name that is empty is the game's own rule and gives the default names.
TEST_F(GameDataTest, ADamagedNamesListKeepsTheStoresNames) {
    struct Case {
        const char* what;
        std::string names;
        const char* red;
        const char* blue;
        int logged;
    };
    // Each names text is pasted into the middle of the JSON object, so it ends with its own comma;
    // an empty text leaves both members out. A bad entry is skipped alone: with [7,"Cy"] Red keeps
    // "Ann" and Blue becomes "Cy". An empty first name is no damage, so nothing is logged, and it
    // replaces both names, even the valid "Cy".
    const Case cases[] = {
        {"missing", "", "Ann", "Bo", 1},
        {"not a list", R"("JsonNamesKeysList":["NameColorRed"],"JsonNamesAmountList":"Kim",)", "Ann", "Bo",
         1},
        {"empty", R"("JsonNamesKeysList":[],"JsonNamesAmountList":[],)", "Ann", "Bo", 1},
        {"a first name that is not text",
         R"("JsonNamesKeysList":["NameColorRed","NameColorBlue"],"JsonNamesAmountList":[7,"Cy"],)", "Ann",
         "Cy", 1},
        {"a first name that is empty",
         R"("JsonNamesKeysList":["NameColorRed","NameColorBlue"],"JsonNamesAmountList":["","Cy"],)",
         "Player 1", "Player 2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start("en_US");
        Store().DeleteAll();
        // A stored seat colour makes this a store in use and not a first start.
        Store().SetInt("ColorRed", 2);
        Store().SetString("NameColorRed", "Ann");
        Store().SetString("NameColorBlue", "Bo");
        // Committed so that the names are in the database for the second start below.
        harness_->Engine().Services().settings->Commit();
        WriteFile(R"({"JsonKeysList":["Coins"],"JsonAmountList":[3],)" + c.names +
                  R"("JsonMyPoints":0,"JsonSaveNum":1})");
        // The store is filled in one run and restored in the next on purpose. Values written in
        // the same run as the restore count as newer than the file and would win over it, so "Cy"
        // could not replace "Bo".
        Start("en_US");
        engine::LogCapture log;
        Load();
        UntilRestored();
        EXPECT_EQ(Store().GetString("NameColorRed"), c.red);
        EXPECT_EQ(Store().GetString("NameColorBlue"), c.blue);
        EXPECT_EQ(Store().GetInt("Coins"), 3);
        EXPECT_EQ(log.Count("backup file"), c.logged);
    }
}

TEST_F(GameDataTest, TheSaveCounterStopsAtItsMaximum) {
    WriteFile(Backup(5, "Kim", 1, INT_MAX));
    Load();
    UntilRestored();
    // One more than INT_MAX would overflow a signed int, so both saves have to leave the number
    // where it is.
    GameData::Instance->SaveData();
    GameData::Instance->SaveData();
    EXPECT_EQ(GameData::Instance->SaveNum, INT_MAX);
    EXPECT_EQ(SaveNumber(), INT_MAX);
    Start("en_US");
    engine::LogCapture log;
    Load();
    UntilRestored();
    // The maximum itself is still a valid number to read, so the next start must not treat this
    // file as damaged.
    EXPECT_EQ(log.Count("backup file"), 0) << "the file still reads as whole";
}

// Whatever sits in the backup's place, the start goes on as a start without a backup, says why,
// and never blocks or reads without end.
TEST_F(GameDataTest, SomethingElseInTheBackupsPlaceIsLoggedAndPassedOver) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& place)> make;
        const char* logged;
    };
    // Opening a FIFO to read waits until someone writes, and /dev/zero never reaches an end, so
    // these two rows would hang a plain read. The oversized file is one byte over the limit, the
    // smallest size that must be refused.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& place) { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](const fs::path& place) { fs::create_directories(place); }, "not a regular file"},
        {"a link to an endless device", [](const fs::path& place) { fs::create_symlink("/dev/zero", place); },
         "not a regular file"},
        {"an oversized file",
         [](const fs::path& place) {
             std::ofstream(place) << std::string(SaveSystem::kFileLimitBytes + 1, ' ');
         },
         "expected; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row may have left a FIFO, a folder or a link here. remove_all deletes a
        // link and not its target. The parent folder is then made again so that the row can put
        // its own object in place.
        fs::remove_all(folder_.Path() / "Saves");
        fs::create_directories(File().parent_path());
        c.make(File());
        Start("en_US");
        // The database outlives the rows, so without this the ColorRed of an earlier row would
        // pass for this one's.
        Store().DeleteAll();
        engine::LogCapture log;
        Load();
        UntilRestored();
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(Store().GetInt("ColorRed"), 1) << "the first start's seats";
        // Play time is being counted, which shows that the restore step ran to its end.
        EXPECT_TRUE(GameData::Instance->timerGoing);
    }
}

TEST_F(GameDataTest, TemporariesOfAnInterruptedSaveAreRemovedAtStart) {
    WriteFile(Backup(5, "Kim"));
    // The leading dot and the ".tmp-" part mark it as a temporary of save.txt. Its text is cut off
    // in the middle, as after an interrupted write.
    const fs::path stale = File().parent_path() / ".save.txt.tmp-999999999-4";
    std::ofstream(stale) << R"({"JsonKeysList":["Co)";
    Load();
    // Checked without waiting for the restore: the clearing belongs to the load. The real save
    // beside it must stay byte for byte the same.
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(ReadFile(), Backup(5, "Kim"));
}

}  // namespace
}  // namespace shell
