#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"

namespace testsupport {

// Runs one scene of the game the way a test wants it: a settings store in memory (or in the data
// folder when the test gives one), a fixed
// language, a scripted clock and a seeded random source. Reads of settings keys that the game
// never declared fail the test.
class SceneHarness {
public:
    struct Options {
        std::string locale = "en_US";
        uint64_t seed = 1;
        engine::DateTime now = engine::DateTime::FromTicks(639339264000000000);  // 2026-12-27
        bool gameScenes = true;            // register the game's scene list
        bool checkDeclaredKeys = true;     // fail on reads of undeclared settings keys
        std::filesystem::path dataFolder;  // empty: nothing is written to disk; else settings.db there
    };

    SceneHarness();
    explicit SceneHarness(Options options);
    ~SceneHarness();
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    engine::Engine& Engine() { return *engine_; }
    engine::ScriptedClock& Clock() { return *clock_; }
    engine::SettingsStore& Store();
    const engine::LogCapture& Log() const { return log_; }

    // Makes the services the intro makes for a run (backup, sound settings, achievements, seat
    // palette, network clock) and writes the first-start seats, for tests that start in a game.
    void AddPersistentServices();

    // Loads now, outside a frame.
    void Load(std::string_view sceneName);
    void Load(int buildIndex);
    const std::vector<std::string>& LoadedScenes() const { return loaded_; }

    void Step(int frames = 1, float frameTime = 1.0f / 60.0f);
    void StepSeconds(float seconds, float frameTime = 1.0f / 60.0f);
    // Steps until the condition holds (true) or the game-time limit passes (false).
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds, float frameTime = 1.0f / 60.0f);

    // Clicks the active button on the object with that name; false when there is none.
    bool Press(const std::string& objectName);
    void HoldStick(int seat, glm::vec2 value);
    void ReleaseStick(int seat) { HoldStick(seat, glm::vec2(0.0f)); }
    void HoldButton(int seat, bool held);

    engine::GameObject* Find(std::string_view name) const { return engine::GameObject::Find(name); }
    // Keys read during the run that the game never declared.
    const std::vector<std::string>& UndeclaredReads() const { return undeclared_; }

private:
    Options options_;
    engine::LogCapture log_;
    std::vector<std::string> loaded_;
    std::vector<std::string> undeclared_;
    engine::ScriptedClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
