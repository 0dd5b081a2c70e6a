/*
 * Runs the backup service alone in a harness over a temporary data folder, with helpers to plant
 * the save file and read it back. Start() builds a new engine over the same folder, so a second
 * call acts as a restart that finds the earlier database and save. The usual order is to prepare
 * store or file, call Load(), call UntilRestored() and then check.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/platform/DataFolder.h"
#include "shell/backup/GameData.h"
#include "shell/keys/SettingsKeys.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace shell {

// A scene holding only the backup service, with the game's backed-up key lists.
class GameDataTest : public ::testing::Test {
protected:
    explicit GameDataTest(std::string locale = "en_US") : folder_("backup") { Start(std::move(locale)); }

    void Start(std::string locale) {
        // The old harness goes first, so two engines never have the same settings database open.
        harness_.reset();
        testsupport::SceneHarness::Options options;
        options.locale = std::move(locale);
        options.dataFolder = folder_.Path();
        options.gameScenes = false;
        harness_ = std::make_unique<testsupport::SceneHarness>(options);
        harness_->Engine().Scenes().Register(0, "Backup", [] {
            GameData* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
            // These two lists decide what the backup holds: integer keys here, text keys in the
            // next line.
            data->Keys = BackedUpKeys(engine::SettingType::Int);
            data->KeysName = BackedUpKeys(engine::SettingType::String);
        });
    }
    void Load() { harness_->Load("Backup"); }
    // Up to just before the restore, then just after it.
    void UntilRestored() { harness_->StepSeconds(GameData::kRestoreDelay + 0.05f); }

    std::filesystem::path File() const { return folder_.Path() / "Saves" / "save.txt"; }
    void WriteFile(const std::string& text) {
        std::filesystem::create_directories(File().parent_path());
        // Binary mode keeps the bytes exactly as given, and the temporary stream closes the file
        // by the end of the statement.
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string ReadFile() const { return engine::ReadWholeFile(File()).value_or(""); }
    // The value the backup file holds for a key of one of its lists; null when it holds none.
    nlohmann::json FileValue(const std::string& key) const {
        // Without exceptions, a missing or unreadable file parses to a discarded value. That is no
        // object, so the result is null.
        const nlohmann::json json = nlohmann::json::parse(ReadFile(), nullptr, false);
        for (const auto& [keys, values] : {std::pair{"JsonKeysList", "JsonAmountList"},
                                           std::pair{"JsonNamesKeysList", "JsonNamesAmountList"}}) {
            if (!json.is_object() || !json.contains(keys)) {
                continue;
            }
            for (size_t i = 0; i < json[keys].size(); ++i) {
                if (json[keys][i] == key) {
                    // Keys and values are parallel lists, so the key's index picks its value.
                    return json[values][i];
                }
            }
        }
        return nullptr;
    }
    int SaveNumber() const {
        // -1 means an object without a number. Anything but an object makes value() throw, so the
        // file has to be readable JSON here.
        return nlohmann::json::parse(ReadFile(), nullptr, false).value("JsonSaveNum", -1);
    }
    engine::SettingsStore& Store() { return harness_->Store(); }

    // Declared before the harness and so destroyed after it: the engine closes its files before
    // the folder is removed.
    testsupport::TempFolder folder_;
    std::unique_ptr<testsupport::SceneHarness> harness_;
};

}  // namespace shell
