/*
 * Exercises the file layer against real temporary folders: choosing the data folder from an
 * override or the environment, preparing it, reading whole files, writing them atomically and
 * clearing up leftovers. Failures come back as false or nullopt, and LogCapture shows which of
 * them also leave a log line. Directory listings taken through Names prove that no probe or
 * temporary file stays behind. A capture has to exist before the call it observes, so each one is
 * created just ahead of it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::TempFolder;

namespace fs = std::filesystem;

// Directory iteration has no defined order, so the names are sorted to let tests compare them with
// a fixed list.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An absent overrideDir means no override was given, which differs from an empty path: the empty
// path is refused outright, even with a usable HOME. An absent expected means that Resolve must
// find no folder.
struct ResolveCase {
    const char* name;
    std::optional<fs::path> overrideDir;
    std::map<std::string, std::string> env;
    std::optional<fs::path> expected;
};

TEST(DataFolder, ResolvesOverrideThenXdgThenHome) {
    const ResolveCase cases[] = {
        {"override wins",
         fs::path("/srv/games"),
         {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
         fs::path("/srv/games")},
        {"relative override kept", fs::path("saves"), {{"HOME", "/h"}}, fs::path("saves")},
        {"empty override refused", fs::path(), {{"HOME", "/h"}}, std::nullopt},
        {"xdg", std::nullopt, {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}}, fs::path("/x/data/couchfest")},
        {"home", std::nullopt, {{"HOME", "/home/ann"}}, fs::path("/home/ann/.local/share/couchfest")},
        {"empty xdg ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         fs::path("/h/.local/share/couchfest")},
        {"relative xdg ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/h"}},
         fs::path("/h/.local/share/couchfest")},
        {"relative home ignored", std::nullopt, {{"HOME", "ann"}}, std::nullopt},
        {"nothing set", std::nullopt, {}, std::nullopt},
    };
    for (const ResolveCase& c : cases) {
        // Imitates getenv: an unset variable gives nullptr, while one set to nothing gives an
        // empty string. The table needs both, as in the case with an empty XDG_DATA_HOME. The
        // returned pointer stays valid because the map belongs to the case table.
        auto getEnv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        LogCapture capture;
        EXPECT_EQ(DataFolder::Resolve(c.overrideDir, getEnv), c.expected) << c.name;
        // An error must be logged exactly when no folder results. Falling back from an ignored
        // XDG_DATA_HOME to HOME is therefore not an error, and a fresh capture per case keeps
        // earlier lines out.
        const bool loggedError =
            std::any_of(capture.Lines().begin(), capture.Lines().end(),
                        [](const LogLine& line) { return line.level == LogLevel::Error; });
        EXPECT_EQ(loggedError, !c.expected.has_value()) << c.name;
    }
}

TEST(DataFolder, PrepareCreatesNestedFoldersAndLeavesNoProbe) {
    TempFolder temp;
    const fs::path root = temp / "a/b/couchfest";
    std::string error;
    EXPECT_TRUE(DataFolder::Prepare(root, &error)) << error;
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_TRUE(Names(root).empty());
    // A second call finds the folder already there and must still succeed; the null pointer shows
    // that the error text is optional.
    EXPECT_TRUE(DataFolder::Prepare(root, nullptr));
}

TEST(DataFolder, PrepareExplainsAnUnusableFolderInOneLine) {
    TempFolder temp;
    temp.WriteFile("afile", "x");
    struct Case {
        fs::path root;
        std::string expected;
    };
    // The two cases fail at different points: a path below a plain file cannot be created at all,
    // while the plain file itself exists but is no folder. Its content must survive both attempts.
    const Case cases[] = {
        {temp / "afile/sub",
         "data folder " + (temp / "afile/sub").string() + " cannot be created: Not a directory"},
        {temp / "afile", "data folder " + (temp / "afile").string() + " is not a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DataFolder::Prepare(c.root, &error));
        EXPECT_EQ(error, c.expected);
    }
    EXPECT_EQ(ReadWholeFile(temp / "afile"), "x");
}

TEST(DataFolder, ReadsWholeFilesByteForByte) {
    TempFolder temp;
    // The explicit length of 5 is needed because the text holds a zero byte; built from the
    // literal alone, the string would end after "a". The 0xff byte and the newline would show up
    // any text conversion.
    const std::string bytes("a\0b\xff\n", 5);
    temp.WriteFile("f", bytes);
    EXPECT_EQ(ReadWholeFile(temp / "f"), bytes);
    temp.WriteFile("empty", "");
    EXPECT_EQ(ReadWholeFile(temp / "empty"), "");
}

TEST(DataFolder, MissingFilesReadAsNulloptQuietlyUnreadableOnesLog) {
    TempFolder temp;
    temp.WriteFile("afile", "x");
    LogCapture capture;
    EXPECT_FALSE(ReadWholeFile(temp / "missing").has_value());
    // A path that runs through a plain file counts as missing, just like a name that does not
    // exist, so neither is logged. The folder read afterwards does exist and therefore has to be
    // reported.
    EXPECT_FALSE(ReadWholeFile(temp / "afile/below").has_value());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(ReadWholeFile(temp.Path()).has_value());
    EXPECT_TRUE(capture.Contains(temp.Path().string()));
}

// Whatever sits in a file's place, the read returns at once, with nothing, and says why.
TEST(DataFolder, OnlyRegularFilesWithinTheLimitAreRead) {
    // Each make puts one kind of obstacle at the path to be read. A plain blocking open of a FIFO
    // without a writer would hang, and /dev/zero never reaches an end, so a reader that trusted
    // the path would not return.
    struct Case {
        const char* what;
        std::function<void(const fs::path& place)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& place) { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](const fs::path& place) { fs::create_directory(place); }, "not a regular file"},
        {"a link to an endless device", [](const fs::path& place) { fs::create_symlink("/dev/zero", place); },
         "not a regular file"},
        {"a file over the limit",
         [](const fs::path& place) { std::ofstream(place) << std::string(101, 'x'); },
         "more than the 100 bytes expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        const fs::path place = temp / "save.txt";
        c.make(place);
        LogCapture capture;
        EXPECT_EQ(ReadWholeFile(place, 100), std::nullopt);
        // One refusal gives one log line with the reason, not one per layer it passes through.
        EXPECT_EQ(capture.Count(c.logged), 1);
        EXPECT_TRUE(capture.Contains(place.string()));
    }
    TempFolder temp;
    temp.WriteFile("exact", std::string(100, 'y'));
    EXPECT_EQ(ReadWholeFile(temp / "exact", 100), std::string(100, 'y')) << "the limit itself is allowed";
}

TEST(DataFolder, StaleTemporariesOfAnInterruptedWriteAreRemoved) {
    TempFolder temp;
    const fs::path file = temp / "save.txt";
    temp.WriteFile("save.txt", "whole");
    // A writer long gone, one whose name has no process id, and a game that still runs.
    temp.WriteFile(".save.txt.tmp-999999999-0", "half");
    temp.WriteFile(".save.txt.tmp-x", "half");
    // The parent process is certainly not this one and is normally still running, so its id stands
    // in for another live game whose half-written file must be left alone.
    const std::string live = ".save.txt.tmp-" + std::to_string(::getppid()) + "-3";
    temp.WriteFile(live, "mid-write");
    temp.WriteFile(".other.txt.tmp-999999999-0", "not ours");
    LogCapture capture;
    // Two go: the file of the dead process id and the one without a readable id. The live writer's
    // file stays, and so does the one belonging to other.txt, because only temporaries named after
    // the given file are considered.
    EXPECT_EQ(RemoveStaleTemporaries(file), 2);
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{".other.txt.tmp-999999999-0", live, "save.txt"}));
    EXPECT_EQ(capture.Count("removed 2 unfinished temporary files"), 1);
    // With nothing stale left the count is 0, although the live temporary is still there.
    EXPECT_EQ(RemoveStaleTemporaries(file), 0);
}

TEST(DataFolder, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempFolder temp;
    const fs::path file = temp / "backup.json";
    ASSERT_TRUE(WriteWholeFileAtomic(file, "old"));
    ASSERT_TRUE(WriteWholeFileAtomic(file, "new contents"));
    EXPECT_EQ(ReadWholeFile(file), "new contents");
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"backup.json"});
}

TEST(DataFolder, FailedRenameKeepsTheOldTargetAndRemovesTheTemporary) {
    TempFolder temp;
    const fs::path target = temp / "busy";
    // A file cannot be renamed over a directory, so this makes the last step of the write fail
    // after the new contents have been prepared. The old target must be untouched and the
    // temporary gone.
    fs::create_directory(target);
    temp.WriteFile("busy/inside", "kept");
    LogCapture capture;
    EXPECT_FALSE(WriteWholeFileAtomic(target, "new"));
    EXPECT_TRUE(capture.Contains(target.string()));
    EXPECT_EQ(ReadWholeFile(target / "inside"), "kept");
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"busy"});
}

TEST(DataFolder, AtomicWriteIntoAMissingFolderFails) {
    TempFolder temp;
    LogCapture capture;
    EXPECT_FALSE(WriteWholeFileAtomic(temp / "nope/file", "x"));
    // The failure is reported once, and the missing parent folder is not created as a side effect.
    EXPECT_EQ(capture.Count("nope/file"), 1);
    EXPECT_TRUE(Names(temp.Path()).empty());
}

TEST(DataFolder, CreateFoldersMakesParentsAndReportsWhatIsInTheWay) {
    TempFolder temp;
    EXPECT_TRUE(CreateFolders(temp / "x/y/z"));
    // Repeating the call on an existing folder is a success, so callers need not check first.
    EXPECT_TRUE(CreateFolders(temp / "x/y/z"));
    EXPECT_TRUE(fs::is_directory(temp / "x/y/z"));
    temp.WriteFile("afile", "");
    LogCapture capture;
    EXPECT_FALSE(CreateFolders(temp / "afile/sub"));
    EXPECT_FALSE(CreateFolders(temp / "afile"));
    // Both failures, below the plain file and on it, add one matching line each.
    EXPECT_EQ(capture.Count("afile"), 2);
}

}  // namespace
}  // namespace engine
