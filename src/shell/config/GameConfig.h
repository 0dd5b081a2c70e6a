#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/RendererChoice.h"

namespace shell {

// The game's configuration values: addresses, identifiers and switches. Defaults live here; the
// shipped data/config.json and then <data folder>/config.json can change any of them without a
// rebuild. Unknown names and values of the wrong kind are logged and ignored.
struct GameConfig {
    std::string privacyPolicyUrl;  // the local page shipped in data/pages unless configured
    std::string storePageUrl;
    std::string socialPageRussianUrl;  // the social page shown to Russian-speaking players
    std::string socialPageUrl;         // the one shown to everyone else
    std::string adAppId = "couchfest-desktop";
    std::string adRewardedUnitId = "rewarded-local";
    bool adIsTest = false;
    std::string connectivityProbeUrl = "http://connectivity-check.ubuntu.com/";
    std::string worldTimeApiUrl;
    // How the window draws; --renderer overrides it.
    engine::RendererChoice renderer = engine::RendererChoice::Auto;

    // A configuration file is a few hundred bytes; one far larger is not read.
    static constexpr size_t kFileLimitBytes = size_t{1} << 20;

    // The configuration of this run, read once.
    static const GameConfig& Get();
    // The defaults, then data/config.json, then dataFolder's config.json (none when empty).
    static GameConfig Load(const std::filesystem::path& dataFolder);
    // Replaces it (tests, and the app after reading the data folder's file).
    static void Set(GameConfig config);

    // Applies a JSON object of overrides; returns the number of values taken.
    int Apply(std::string_view jsonText, std::string_view origin);
    static GameConfig Defaults();
};

}  // namespace shell
