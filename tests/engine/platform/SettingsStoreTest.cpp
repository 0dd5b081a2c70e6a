/*
 * Checks the settings store's contract through its public calls, running each test once on an
 * in-memory store and once on a file store. The fixture opens a store before the test body; tests
 * write to it, then call Reopened, which commits and, for a file, replaces the store with one read
 * back from disk. The same expectations therefore cover both the live values and the stored ones.
 * Between them the tests fix typing, deletion, exact round trips, ordering, observers and the
 * tracking of uncommitted changes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::TempFolder;

// Built by appending: GCC 12 warns falsely about "literal" + std::string at -O3.
std::string NumberedKey(const char* prefix, long long number) {
    // Negative numbers keep their sign, so INT_MIN with the prefix "i" gives "i-2147483648",
    // distinct from the other keys.
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

// Every behaviour holds for the in-memory store and for a file store, before and after a reopen.
enum class StoreKind { Memory, File };

void PrintTo(StoreKind kind, std::ostream* os) {
    *os << (kind == StoreKind::Memory ? "in memory" : "file");
}

class SettingsStoreBehaviour : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store_ = Open(); }

    // The file path is the same on each call, so a second Open within a test finds what the first
    // store wrote.
    std::unique_ptr<SettingsStore> Open() {
        return GetParam() == StoreKind::Memory ? SettingsStore::InMemory()
                                               : SettingsStore::OpenFile(temp_ / "settings.db");
    }

    // Commits and, for a file store, reads everything back from the file.
    SettingsStore& Reopened() {
        // For a file store this destroys the old object, so references obtained earlier dangle and
        // callers must go on with the returned one. The old store is released before the new one
        // opens, so the two never overlap.
        store_->Commit();
        if (GetParam() == StoreKind::File) {
            store_.reset();
            store_ = Open();
        }
        return *store_;
    }

    // Declared before store_ and so destroyed after it: the store can still write its file on
    // destruction while the folder exists.
    TempFolder temp_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreBehaviour, MissingKeysGiveTheFallback) {
    EXPECT_EQ(store_->GetInt("Coins"), 0);
    EXPECT_EQ(store_->GetInt("Coins", 7), 7);
    EXPECT_EQ(store_->GetFloat("SoundV"), 0.0f);
    EXPECT_EQ(store_->GetFloat("SoundV", 0.5f), 0.5f);
    EXPECT_EQ(store_->GetString("Language"), "");
    EXPECT_EQ(store_->GetString("Language", "English"), "English");
    EXPECT_FALSE(store_->HasKey("Coins"));
}

// Types are never converted: an int read as a float gives the fallback, not 5.0. The fallbacks
// differ from the stored values, so a wrong conversion shows. HasKey ignores the type and stays
// true.
TEST_P(SettingsStoreBehaviour, AKeyReadWithAnotherTypeReadsAsMissing) {
    store_->SetInt("i", 5);
    store_->SetFloat("f", 2.5f);
    store_->SetString("s", "text");
    auto check = [](const SettingsStore* store) {
        EXPECT_EQ(store->GetInt("i", -1), 5);
        EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("i", "none"), "none");
        EXPECT_EQ(store->GetInt("f", -1), -1);
        EXPECT_EQ(store->GetFloat("f", -1.0f), 2.5f);
        EXPECT_EQ(store->GetString("f", "none"), "none");
        EXPECT_EQ(store->GetInt("s", -1), -1);
        EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("s", "none"), "text");
        for (const char* key : {"i", "f", "s"}) {
            EXPECT_TRUE(store->HasKey(key)) << key;
        }
    };
    // Run once on the uncommitted values and once after the commit and reopen.
    check(store_.get());
    check(&Reopened());
}

TEST_P(SettingsStoreBehaviour, SettingAnotherTypeReplacesTheValue) {
    store_->SetInt("k", 5);
    store_->Commit();
    // Two replacements in one uncommitted batch over a committed int: only the last, the float,
    // may remain.
    store_->SetString("k", "five");
    store_->SetFloat("k", 5.5f);
    SettingsStore& store = Reopened();
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetFloat("k"), 5.5f);
    // A key holds one value in total, not one per type.
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.Entries()[0].type, SettingType::Float);
}

TEST_P(SettingsStoreBehaviour, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->SetString("c", "3");
    store_->Commit();
    store_->DeleteKey("a");
    // Deleting a key that was never set has no effect and raises no error.
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", -1), -1);
    SettingsStore& afterDelete = Reopened();
    EXPECT_FALSE(afterDelete.HasKey("a"));
    EXPECT_TRUE(afterDelete.HasKey("b"));
    afterDelete.DeleteAll();
    afterDelete.SetInt("after", 4);  // a write after the wipe in the same frame survives it
    EXPECT_FALSE(afterDelete.HasKey("b"));
    SettingsStore& afterWipe = Reopened();
    ASSERT_EQ(afterWipe.Entries().size(), 1u);
    EXPECT_EQ(afterWipe.GetInt("after"), 4);
}

TEST_P(SettingsStoreBehaviour, KeysAreDataNeverSql) {
    // If the key were pasted into a quoted SQL literal, its first quote and bracket would end the
    // statement and the rest would run as another one.
    const std::string hostile = "x'); DROP TABLE settings;--";
    store_->SetInt("Coins", 100);
    store_->SetString(hostile, "still a value");
    store_->SetInt("it's", 1);
    SettingsStore& store = Reopened();
    EXPECT_EQ(store.GetString(hostile), "still a value");
    EXPECT_EQ(store.GetInt("Coins"), 100);
    EXPECT_EQ(store.GetInt("it's"), 1);
    store.DeleteKey(hostile);
    // Three keys were set and one deleted, so two remain, which also shows that the table is still
    // there.
    EXPECT_EQ(Reopened().Entries().size(), 2u);
}

TEST_P(SettingsStoreBehaviour, FloatsRoundTripBitForBit) {
    // 16777217 is 2^24 + 1, one more than float's 24-bit significand can hold, so the literal is
    // already rounded to 16777216. FLT_TRUE_MIN is subnormal and would become 0 if such values
    // were flushed.
    const float values[] = {0.1f,     1.0f / 3.0f, -0.0f,       0.0f,     FLT_MIN,   FLT_TRUE_MIN, FLT_MAX,
                            -FLT_MAX, 16777217.0f, 123456.789f, INFINITY, -INFINITY, 1e-30f};
    for (size_t i = 0; i < std::size(values); ++i) {
        store_->SetFloat(NumberedKey("f", i), values[i]);
    }
    SettingsStore& store = Reopened();
    for (size_t i = 0; i < std::size(values); ++i) {
        // The bits are compared because == treats -0.0 and 0.0 as equal. The fallback 42 is not
        // among the values, so a lost key fails too.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(NumberedKey("f", i), 42.0f)),
                  std::bit_cast<uint32_t>(values[i]))
            << values[i];
    }
}

TEST_P(SettingsStoreBehaviour, NegativeZeroOverZeroIsAChange) {
    store_->SetFloat("f", 0.0f);
    store_->Commit();
    // A change test written with == would take this for the same value and skip the write.
    store_->SetFloat("f", -0.0f);
    EXPECT_TRUE(std::signbit(Reopened().GetFloat("f", 1.0f)));
}

TEST_P(SettingsStoreBehaviour, IntsKeepTheirFull32Bits) {
    // The two extremes catch a lost sign or a narrowing on the way to the file and back.
    const int values[] = {INT_MIN, INT_MAX, -1, 0, 1};
    for (int value : values) {
        store_->SetInt(NumberedKey("i", value), value);
    }
    SettingsStore& store = Reopened();
    for (int value : values) {
        EXPECT_EQ(store.GetInt(NumberedKey("i", value), 42), value);
    }
}

TEST_P(SettingsStoreBehaviour, StringsKeepEveryByte) {
    const std::string values[] = {"",
                                  "Игрок 1",
                                  "プレイヤー1",
                                  "玩家 1",
                                  std::string("a\0b", 3),
                                  "\xff\xfe\x80",
                                  std::string(100000, 'x')};
    // The list includes an embedded zero byte, which needs an explicit length to survive
    // construction, and bytes that are not valid UTF-8. Either would be damaged by code that
    // treats values as C strings or re-encodes them.
    for (size_t i = 0; i < std::size(values); ++i) {
        store_->SetString(NumberedKey("s", i), values[i]);
    }
    // The length 12 counts the zero byte: 3 + 1 + 8. A key cut at that byte would be stored as
    // "key", which the last check rules out.
    store_->SetString(std::string("key\0with nul", 12), "k");
    SettingsStore& store = Reopened();
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(store.GetString(NumberedKey("s", i), "missing"), values[i]) << i;
    }
    EXPECT_EQ(store.GetString(std::string("key\0with nul", 12)), "k");
    EXPECT_FALSE(store.HasKey("key"));
}

TEST_P(SettingsStoreBehaviour, EntriesAreSortedByKeyWithTheirTypes) {
    // Set out of order on purpose. Sorting is by byte value, so "C" (0x43) comes before "a"
    // (0x61), and 0xc3 comes last only if bytes compare as unsigned.
    store_->SetString("b", "two");
    store_->SetInt("a", 1);
    store_->SetFloat("C", 3.0f);
    store_->SetInt("\xc3\xa9", 4);  // bytes above ASCII sort last
    const std::vector<SettingEntry> entries = Reopened().Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "C");
    EXPECT_EQ(entries[0].type, SettingType::Float);
    EXPECT_EQ(entries[0].floatValue, 3.0f);
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[1].intValue, 1);
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_EQ(entries[2].type, SettingType::String);
    EXPECT_EQ(entries[2].stringValue, "two");
    EXPECT_EQ(entries[3].key, "\xc3\xa9");
}

TEST_P(SettingsStoreBehaviour, ObserversSeeEveryGetAndSet) {
    std::vector<std::pair<std::string, SettingType>> reads;
    std::vector<std::pair<std::string, SettingType>> writes;
    store_->SetReadObserver([&](std::string_view key, SettingType type) { reads.emplace_back(key, type); });
    store_->SetWriteObserver([&](std::string_view key, SettingType type) { writes.emplace_back(key, type); });
    store_->SetInt("a", 1);
    store_->SetInt("a", 1);  // unchanged, still seen
    store_->SetFloat("b", 1.0f);
    store_->SetString("c", "x");
    // A get is reported with the type asked for, whether or not it finds a value: "missing" is
    // absent and "a" holds an int, yet both appear. HasKey and DeleteKey are reported to neither
    // observer.
    store_->GetInt("a");
    store_->GetFloat("missing");
    store_->GetString("a");
    store_->HasKey("a");
    store_->DeleteKey("a");
    using Seen = std::vector<std::pair<std::string, SettingType>>;
    EXPECT_EQ(writes, (Seen{{"a", SettingType::Int},
                            {"a", SettingType::Int},
                            {"b", SettingType::Float},
                            {"c", SettingType::String}}));
    EXPECT_EQ(reads,
              (Seen{{"a", SettingType::Int}, {"missing", SettingType::Float}, {"a", SettingType::String}}));
}

// What a frame changed, as a listener sees it just before the commit.
TEST_P(SettingsStoreBehaviour, UncommittedKeysAreTheValuesChangedSinceTheLastCommit) {
    using Keys = std::set<std::string, std::less<>>;
    store_->SetInt("a", 1);
    store_->SetString("b", "x");
    store_->Commit();
    EXPECT_TRUE(store_->UncommittedKeys().empty());
    store_->SetInt("a", 1);  // the same value is no change
    store_->SetInt("c", 2);
    store_->SetString("b", "y");
    // "c" was set and deleted within the same frame but still counts as touched, while "never" did
    // not exist and leaves no trace.
    store_->DeleteKey("c");
    store_->DeleteKey("never");
    EXPECT_EQ(store_->UncommittedKeys(), (Keys{"b", "c"}));
    EXPECT_FALSE(store_->WipePending());
    store_->Commit();
    // A wipe is flagged separately from the key set, and the flag lasts until the next commit.
    store_->DeleteAll();
    EXPECT_TRUE(store_->WipePending());
    store_->Commit();
    EXPECT_FALSE(store_->WipePending());
    EXPECT_EQ(store_->IsInMemory(), GetParam() == StoreKind::Memory);
}

TEST_P(SettingsStoreBehaviour, NanIsAProgrammerError) {
    EXPECT_THROW(store_->SetFloat("f", NAN), std::logic_error);
    // The throw must come before the value is stored, so the key stays absent.
    EXPECT_FALSE(store_->HasKey("f"));
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreBehaviour,
                         ::testing::Values(StoreKind::Memory, StoreKind::File),
                         [](const ::testing::TestParamInfo<StoreKind>& info) {
                             // These names become the suffix of each test's name, so a failure
                             // shows which kind of store it came from.
                             return info.param == StoreKind::Memory ? "InMemory" : "File";
                         });

}  // namespace
}  // namespace engine
