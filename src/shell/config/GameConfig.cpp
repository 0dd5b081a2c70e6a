/*
 * Builds the run's configuration in layers and keeps it in one shared slot. Load starts from the
 * defaults, then applies the shipped file and the data folder's file in turn, so a later layer
 * replaces only the values it names. Get fills the slot on first use unless Set has done so
 * already.
 */
#include "shell/config/GameConfig.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Services.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace shell {

namespace {

std::string LocalPage(std::string_view name) {
    return "file://" + engine::AssetFolder::Path("pages").string() + "/" + std::string(name);
}

// Empty until the first Get or Set. Being local to the function, it is constructed on first call
// and does not depend on the order of static initialisation.
std::optional<GameConfig>& Current() {
    static std::optional<GameConfig> config;
    return config;
}

}  // namespace

GameConfig GameConfig::Defaults() {
    GameConfig config;
    config.privacyPolicyUrl = LocalPage("privacy.html");
    config.storePageUrl = LocalPage("store.html");
    config.socialPageRussianUrl = LocalPage("community.html");
    config.socialPageUrl = LocalPage("community.html");
    return config;
}

int GameConfig::Apply(std::string_view jsonText, std::string_view origin) {
    std::string error;
    std::optional<nlohmann::json> json = engine::ParseJson(jsonText, &error);
    if (!json || !json->is_object()) {
        engine::Log::Error(std::string(origin) + " is not a JSON object (" + error + "); ignored");
        return 0;
    }
    // The pointers lead to this object's own fields, so a match below writes straight into the
    // configuration. A new text setting needs an entry here to be read from a file.
    const std::map<std::string_view, std::string*> texts = {
        {"privacyPolicyUrl", &privacyPolicyUrl},
        {"storePageUrl", &storePageUrl},
        {"socialPageRussianUrl", &socialPageRussianUrl},
        {"socialPageUrl", &socialPageUrl},
        {"adAppId", &adAppId},
        {"adRewardedUnitId", &adRewardedUnitId},
        {"connectivityProbeUrl", &connectivityProbeUrl},
        {"worldTimeApiUrl", &worldTimeApiUrl},
    };
    int taken = 0;
    for (const auto& [name, value] : json->items()) {
        // The kind is part of the condition, so a known name with a wrong value falls through to
        // the warning and keeps what an earlier layer gave it. An object with adIsTest true and
        // storePageUrl 3 returns 1.
        if (auto text = texts.find(name); text != texts.end() && value.is_string()) {
            *text->second = value.get<std::string>();
            ++taken;
        } else if (name == "adIsTest" && value.is_boolean()) {
            adIsTest = value.get<bool>();
            ++taken;
        } else if (name == "renderer" && value.is_string() &&
                   engine::ParseRendererChoice(value.get<std::string>())) {
            renderer = *engine::ParseRendererChoice(value.get<std::string>());
            ++taken;
        } else {
            engine::Log::Warning(std::string(origin) + ": \"" + name +
                                 "\" is not a setting or has the wrong kind; ignored");
        }
    }
    return taken;
}

GameConfig GameConfig::Load(const std::filesystem::path& dataFolder) {
    GameConfig loaded = Defaults();
    if (std::optional<std::string> shipped =
            engine::ReadWholeFile(engine::AssetFolder::Path("config.json"), kFileLimitBytes)) {
        loaded.Apply(*shipped, "data/config.json");
    }
    if (!dataFolder.empty()) {
        const std::filesystem::path own = dataFolder / "config.json";
        if (std::optional<std::string> text = engine::ReadWholeFile(own, kFileLimitBytes)) {
            loaded.Apply(*text, own.string());
        }
    }
    return loaded;
}

const GameConfig& GameConfig::Get() {
    std::optional<GameConfig>& config = Current();
    if (!config) {
        // Without a current engine the path is empty and Load leaves out the data folder's layer.
        // The result is kept either way; only Set replaces it later.
        config = Load(engine::Engine::HasCurrent() ? engine::Device::DataFolder() : std::filesystem::path());
    }
    return *config;
}

void GameConfig::Set(GameConfig config) {
    // When a configuration is already held it is assigned in place, so references from an earlier
    // Get show the new values.
    Current() = std::move(config);
}

}  // namespace shell
