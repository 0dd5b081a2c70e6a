#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/SettingEntry.h"

namespace engine {

class SettingsDatabase;

// Int, float and string values under string keys, kept in SQLite. One value per key: a key read
// with another type than it was written with reads as missing. Reads come from a cache; writes
// change the cache at once and reach the file at the next Commit, all in one transaction.
class SettingsStore {
public:
    using Observer = std::function<void(std::string_view key, SettingType type)>;

    // Opens or creates the file. A damaged one is logged, moved aside to <file>.corrupt-<n> and
    // replaced; when no file can be had at all the store lives in memory for this run (logged).
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> InMemory();

    // Flushes.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    // NaN cannot be stored and asserts.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes everything queued since the last commit in one transaction; nothing queued costs
    // nothing. A failed commit is logged and kept for the next one.
    void Commit();
    void Flush() { Commit(); }

    // Sorted by key (bytewise).
    std::vector<SettingEntry> Entries() const;

    // No file behind the store (tests, or a file that could not be opened): nothing outlives the run.
    bool IsInMemory() const { return database_ == nullptr; }
    // Keys written with a new value or deleted since the last commit, so a listener can tell at the
    // end of a frame what the frame changed; WipePending says DeleteAll was called as well.
    const std::set<std::string, std::less<>>& UncommittedKeys() const { return dirty_; }
    bool WipePending() const { return deleteAllPending_; }

    // Called on every Get and every Set with the key and the type asked for.
    void SetReadObserver(Observer observer) { readObserver_ = std::move(observer); }
    void SetWriteObserver(Observer observer) { writeObserver_ = std::move(observer); }

private:
    using Value = std::variant<int, float, std::string>;

    explicit SettingsStore(std::unique_ptr<SettingsDatabase> database);

    const Value* Find(std::string_view key, SettingType type) const;
    void Store(std::string_view key, SettingType type, Value value);

    std::unique_ptr<SettingsDatabase> database_;
    std::map<std::string, Value, std::less<>> values_;
    // Keys changed since the last commit; a key no longer in values_ was deleted.
    std::set<std::string, std::less<>> dirty_;
    bool deleteAllPending_ = false;
    Observer readObserver_;
    Observer writeObserver_;
};

}  // namespace engine
