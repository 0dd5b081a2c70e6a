#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// The platform services of one run. A bare engine gets test-friendly defaults (a store in
// memory, a fixed seed, English, no data folder); the app replaces them at start-up.
struct EngineServices {
    std::unique_ptr<SettingsStore> settings = SettingsStore::InMemory();
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::unique_ptr<RandomSource> random = std::make_unique<RandomSource>(1);
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    std::unique_ptr<UrlOpener> urls = std::make_unique<RecordingUrlOpener>();
    SystemLanguage language = SystemLanguage::English;
    std::filesystem::path dataFolder;  // empty: nothing is written to disk
};

// The settings store of the running engine, for game code.
class Settings {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    // The int under `key` (0 when there is none) raised by `amount`.
    static void AddInt(std::string_view key, int amount);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes now instead of at the end of the frame.
    static void Save();
    static SettingsStore& Store();
};

// The seeded random source of the running engine.
class Random {
public:
    // [a, b): a to b - 1.
    static int Range(int a, int b);
    // [a, b] inclusive, whatever the order of a and b.
    static float Range(float a, float b);
    static float Value();
    static glm::vec3 InsideUnitSphere();
    static RandomSource& Source();
};

// The device: its local clock, language, data folder, browser and network.
class Device {
public:
    static DateTime Now();
    static bool OpenUrl(const std::string& url);
    // A plain GET, polled once a frame; a routine waits for it with WaitForRequest.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
    static SystemLanguage Language();
    static const std::filesystem::path& DataFolder();
};

inline WaitUntil WaitForRequest(std::shared_ptr<HttpRequest> request) {
    return WaitUntil([request = std::move(request)] { return request == nullptr || request->IsDone(); });
}

}  // namespace engine
