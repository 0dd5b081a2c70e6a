#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SettingEntry.h"

namespace engine {

// What one commit changes, applied in one transaction: the wipe first, then the keys.
struct SettingsBatch {
    bool deleteAllFirst = false;
    std::vector<SettingEntry> writes;
    std::vector<std::string> deletes;
};

struct LoadedSettings {
    std::vector<SettingEntry> entries;
    // Rows that cannot be read back as a setting; they are logged and the caller deletes them.
    std::vector<std::string> badKeys;
};

// The SQLite side of the settings store: one table of (key, type, value) rows.
class SettingsDatabase {
public:
    // Opens or creates the file (WAL journal, synchronous NORMAL) and loads it. A damaged or
    // unreadable file is logged, moved aside to <file>.corrupt-<n> and replaced by a fresh one.
    // Returns nullptr, logged, when no usable file can be had.
    static std::unique_ptr<SettingsDatabase> OpenFile(const std::filesystem::path& file,
                                                      LoadedSettings& loaded);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // All or nothing. A failure is logged (once until writing works again) and nothing is applied.
    bool Write(const SettingsBatch& batch);

    const std::string& Name() const { return name_; }

private:
    struct Connection;
    class Opening;
    SettingsDatabase(std::unique_ptr<Connection> connection, std::string name);

    std::unique_ptr<Connection> connection_;
    std::string name_;
    bool failing_ = false;
};

}  // namespace engine
