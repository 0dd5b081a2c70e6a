#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "shell/text/StringTable.h"

namespace shell {
namespace {

std::string Row(const std::string& key, const std::string& fill) {
    std::string row = key;
    for (int i = 0; i < kLanguageCount; ++i) {
        row += "\t" + fill + std::to_string(i);
    }
    return row;
}

TEST(StringTable, ReadsRowsAndSkipsBrokenOnesWithALog) {
    engine::LogCapture log;
    const std::string text = "key\tRussian\t...\n" + Row("Play", "p") + "\n" + "Broken\tonly\ttwo\n" +
                             Row("Play", "again") + "\n" + "# a comment\n" + Row("Lines", "a\\nb") + "\r\n";
    StringTable table = StringTable::Parse(text, "test.tsv");
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_EQ(table.Get("Play", 1), "p1");
    EXPECT_EQ(table.Get("Lines", 11), "a\nb11");
    EXPECT_TRUE(log.Contains("test.tsv:3"));
    EXPECT_TRUE(log.Contains("appears twice"));
    // The last row counts without a line end after it.
    EXPECT_EQ(StringTable::Parse("header\n" + Row("Last", "l"), "end.tsv").Get("Last", 0), "l0");
}

TEST(StringTable, OnlyBackslashNBreaksALine) {
    struct Case {
        const char* cell;
        const char* shown;  // before the language number the row helper appends
    };
    const Case cases[] = {
        {"plain", "plain"}, {"\\n", "\n"},      {"a\\nb\\nc", "a\nb\nc"}, {"\\n\\n", "\n\n"},
        {"a\\", "a\\"},     {"a\\xb", "a\\xb"}, {"\\\\n", "\\\n"},        {"", ""},
    };
    for (const Case& c : cases) {
        const StringTable table = StringTable::Parse("header\n" + Row("Cell", c.cell), "cells.tsv");
        EXPECT_EQ(table.Get("Cell", 0), std::string(c.shown) + "0") << c.cell;
    }
}

TEST(StringTable, AMissingKeyShowsItselfAndIsLoggedOnce) {
    StringTable table = StringTable::Parse("header\n", "empty.tsv");
    engine::LogCapture log;
    EXPECT_EQ(table.Get("NoSuchText", 3), "NoSuchText");
    EXPECT_EQ(table.Get("NoSuchText", 99), "NoSuchText");
    EXPECT_EQ(log.Count("NoSuchText"), 1);
}

// Every text the game shows has all twelve languages written.
// The table is appended to by many changes at once: a key written twice (one row silently
// winning) is a mistake to catch here, not in a player's log.
TEST(StringTable, TheGamesTableHasEveryLanguageFilledAndEveryKeyOnce) {
    const std::optional<std::string> text =
        engine::ReadWholeFile(std::filesystem::path(COUCHFEST_SOURCE_DATA_DIR) / "text" / "strings.tsv");
    ASSERT_TRUE(text.has_value());
    engine::LogCapture log;
    StringTable::Parse(*text, "strings.tsv");
    EXPECT_FALSE(log.Contains("appears twice"));
    const StringTable& table = StringTable::Game();
    ASSERT_GT(table.Size(), 0u);
    for (const auto& [key, row] : table.Rows()) {
        for (int language = 0; language < kLanguageCount; ++language) {
            EXPECT_FALSE(row[language].empty()) << key << " has no " << LanguageNames()[language] << " text";
        }
    }
}

}  // namespace
}  // namespace shell
