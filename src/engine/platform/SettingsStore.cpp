/*
 * Serves settings from memory and brings the file up to date in batches. Setters and deletes
 * change values_ at once and note the key in dirty_. Commit looks each dirty key up again: one
 * still present is written and one that is gone is deleted, so several changes to a key collapse
 * into the last. If the write fails, the pending state stays for the next Commit. Without a
 * database the same steps run and nothing is written.
 */
#include "engine/platform/SettingsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsDatabase.h"

namespace engine {

namespace {

SettingType TypeOf(const std::variant<int, float, std::string>& value) {
    // The variant's alternatives and SettingType must keep the same order: index 0 is Int, 1 is
    // Float and 2 is String.
    return static_cast<SettingType>(value.index());
}

// Floats compare by bits so that writing -0.0 over 0.0 is a change.
bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

SettingEntry ToEntry(const std::string& key, const std::variant<int, float, std::string>& value) {
    SettingEntry entry;
    entry.key = key;
    entry.type = TypeOf(value);
    if (const int* i = std::get_if<int>(&value)) {
        entry.intValue = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
        entry.floatValue = *f;
    } else {
        entry.stringValue = std::get<std::string>(value);
    }
    return entry;
}

}  // namespace

// Callers get a working store either way: when no database can be opened, an empty one in memory
// takes its place.
std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& file) {
    LoadedSettings loaded;
    std::unique_ptr<SettingsDatabase> database = SettingsDatabase::OpenFile(file, loaded);
    if (database == nullptr) {
        Log::Error("settings are kept in memory only for this run");
        return InMemory();
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(database)));
    // Loaded values go straight into values_ and not through Store, so they are not marked dirty
    // and the write observer does not hear of them.
    for (SettingEntry& entry : loaded.entries) {
        Value value;
        switch (entry.type) {
            case SettingType::Int:
                value = entry.intValue;
                break;
            case SettingType::Float:
                value = entry.floatValue;
                break;
            case SettingType::String:
                value = std::move(entry.stringValue);
                break;
        }
        store->values_.emplace(std::move(entry.key), std::move(value));
    }
    // Rows that could not be read are deleted with the first commit.
    store->dirty_.insert(loaded.badKeys.begin(), loaded.badKeys.end());
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr));  // nothing to write to
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsDatabase> database) : database_(std::move(database)) {}

SettingsStore::~SettingsStore() {
    Flush();
}

// The observer is told before the lookup, so it also hears of missing keys. A value of another
// type counts as missing and is not converted: GetInt on a key holding the float 2.0 returns the
// fallback.
const SettingsStore::Value* SettingsStore::Find(std::string_view key, SettingType type) const {
    if (readObserver_) {
        readObserver_(key, type);
    }
    auto it = values_.find(key);
    return it != values_.end() && TypeOf(it->second) == type ? &it->second : nullptr;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key, SettingType::Int);
    return value != nullptr ? std::get<int>(*value) : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key, SettingType::Float);
    return value != nullptr ? std::get<float>(*value) : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key, SettingType::String);
    return value != nullptr ? std::get<std::string>(*value) : std::string(fallback);
}

void SettingsStore::Store(std::string_view key, SettingType type, Value value) {
    // Told of each call, even one that sets the value already held.
    if (writeObserver_) {
        writeObserver_(key, type);
    }
    auto it = values_.find(key);
    // After DeleteAll the key is missing, so setting its old value again still queues a write,
    // which lands after the wipe.
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else if (SameValue(it->second, value)) {
        return;  // the file already holds it, or it is queued
    } else {
        it->second = std::move(value);
    }
    dirty_.insert(it->first);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Store(key, SettingType::Int, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // SQLite turns a NaN into NULL, and the next load would drop that row as unreadable.
    ENGINE_ASSERT(!std::isnan(value), "a NaN cannot be stored as a setting");
    Store(key, SettingType::Float, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Store(key, SettingType::String, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    // The key is read from the entry before erase destroys it. A key that never reached the file
    // is queued too; its DELETE matches no row and still succeeds.
    dirty_.insert(it->first);
    values_.erase(it);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    // The wipe makes earlier pending changes pointless. Later ones enter dirty_ afresh and are
    // applied after it.
    dirty_.clear();
    deleteAllPending_ = true;
}

void SettingsStore::Commit() {
    if (!deleteAllPending_ && dirty_.empty()) {
        return;
    }
    if (database_ != nullptr) {
        SettingsBatch batch;
        batch.deleteAllFirst = deleteAllPending_;
        for (const std::string& key : dirty_) {
            // Setting a key to 1, deleting it and setting it to 2 before a commit gives one write
            // of 2.
            auto it = values_.find(key);
            if (it != values_.end()) {
                batch.writes.push_back(ToEntry(key, it->second));
            } else {
                batch.deletes.push_back(key);
            }
        }
        if (!database_->Write(batch)) {
            // Both pending marks are kept, so the next Commit builds a new batch from the values
            // current by then.
            return;
        }
    }
    dirty_.clear();
    deleteAllPending_ = false;
}

// Returns copies of what is in memory, including changes not yet committed.
std::vector<SettingEntry> SettingsStore::Entries() const {
    std::vector<SettingEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        entries.push_back(ToEntry(key, value));
    }
    return entries;
}

}  // namespace engine
