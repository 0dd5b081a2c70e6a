/*
 * Takes a run from parsed options to a loaded first scene in three steps, called in this order:
 * PrepareEngine, ApplySettingOverrides, LoadFirstScene. PrepareEngine fills the engine's services
 * and stops at the first error, returned as text. The overrides go into the settings store, so it
 * must be open by then, and they are written before the scene loads so that its builder can read
 * them. HeadlessRunner::Run makes the last two calls itself.
 */
#include "app/Startup.h"

#include <cstdlib>
#include <random>

#include "app/GameContent.h"
#include "app/PersistentServices.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "shell/backup/GameData.h"
#include "shell/language/IntroLanguage.h"

namespace app {

std::optional<std::string> CheckRunOptions(engine::Engine& engine, const RunOptions& options) {
    for (const std::optional<std::string>& scene : {options.scene, options.untilScene}) {
        if (scene && engine.Scenes().Find(*scene) == nullptr) {
            std::string names;
            for (const engine::SceneEntry& entry : engine.Scenes().Entries()) {
                names += (names.empty() ? "" : ", ") + entry.name;
            }
            return "unknown scene \"" + *scene + "\"; the scenes are " + names;
        }
    }
    if (options.inputMode == RunOptions::InputMode::File) {
        // Parsed just to find errors: the result is dropped, and HeadlessRunner::Run reads the
        // file again.
        InputScript script;
        if (std::optional<std::string> error = LoadScriptFile(options.inputFile, script)) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<std::string> PrepareEngine(engine::Engine& engine, const RunOptions& options) {
    engine::EngineServices& services = engine.Services();
    // The scene list comes first: a refused command line must leave the data folder untouched.
    RegisterGameContent(engine);
    // Find looks in the registry that RegisterGameContent has just filled; checked any earlier, a
    // valid scene name would be refused too.
    if (std::optional<std::string> error = CheckRunOptions(engine, options)) {
        return error;
    }
    std::optional<std::filesystem::path> overrideDir;
    if (options.dataDir) {
        overrideDir = std::filesystem::path(*options.dataDir);
    }
    std::optional<std::filesystem::path> folder =
        engine::DataFolder::Resolve(overrideDir, [](const char* name) { return std::getenv(name); });
    if (!folder) {
        return std::string("no data folder: set --data-dir, XDG_DATA_HOME or HOME");
    }
    std::string error;
    if (!engine::DataFolder::Prepare(*folder, &error)) {
        return error;
    }
    services.dataFolder = *folder;
    // Opened after Prepare has succeeded, since the file lies in that folder.
    services.settings = engine::SettingsStore::OpenFile(*folder / "settings.db");

    if (options.language) {
        services.language = engine::ParseLocale(*options.language);
    } else {
        auto getEnv = [](const char* name) {
            return std::getenv(name);
        };
        services.language = engine::DetectDeviceLanguage(getEnv);
    }
    // Headless runs never start a browser; they record what would have opened.
    if (!options.headless) {
        services.urls = std::make_unique<engine::XdgUrlOpener>();
    }
    // Without --seed the system's random device supplies one. HeadlessRunner reports the seed in
    // use, so it can be passed back with --seed for another run.
    services.random = std::make_unique<engine::RandomSource>(options.seed.value_or(std::random_device{}()));
    return std::nullopt;
}

void ApplySettingOverrides(const RunOptions& options) {
    using engine::Settings;
    // The intro stores the game's language; a run that starts past it needs it just the same.
    if (options.scene) {
        Settings::SetString("Language", shell::IntroLanguageRowFor(engine::Device::Language()).language);
    }
    if (options.players) {
        Settings::SetInt("PlayerNumers", *options.players);
    }
    if (options.bots) {
        Settings::SetInt("NeedBot", *options.bots);
    }
    if (options.cups) {
        Settings::SetInt("IsCups", *options.cups);
    }
    // Written last, so --set wins over the named options in the store: --players 2 with an int
    // --set of PlayerNumers to 4 leaves 4.
    for (const SettingOverride& setting : options.settings) {
        switch (setting.type) {
            case SettingOverride::Type::Int:
                Settings::SetInt(setting.key, setting.intValue);
                break;
            case SettingOverride::Type::Float:
                Settings::SetFloat(setting.key, setting.floatValue);
                break;
            case SettingOverride::Type::String:
                Settings::SetString(setting.key, setting.stringValue);
                break;
        }
    }
}

void LoadFirstScene(engine::Engine& engine, const RunOptions& options) {
    const engine::SceneEntry* entry =
        options.scene ? engine.Scenes().Find(*options.scene) : engine.Scenes().Find(0);
    // The intro, index 0, brings up its own services, so they are built here just for the other
    // scenes, and before the scene loads.
    if (entry != nullptr && entry->buildIndex != 0) {
        engine::BuildBatch([] { BuildPersistentServices(); });
        // A missing ColorRed key is taken as the sign of a fresh store; where the key exists, the
        // defaults are not written over the saved values.
        if (!engine::Settings::HasKey("ColorRed")) {
            shell::GameData::WriteFirstStartDefaults();
        }
    }
    if (entry != nullptr) {
        engine.LoadNow(entry->buildIndex);
    }
}

}  // namespace app
