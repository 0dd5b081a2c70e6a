/*
 * Builds an engine with test services in place of the real ones and steps it frame by frame on
 * request. The constructor sets language, clock, random source and settings first, then registers
 * the game's content and listens for loaded scenes. A test then calls Load and one of the Step
 * methods, and gives input between frames.
 */
#include "support/SceneHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameContent.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/input/InputSystem.h"
#include "shell/config/GameConfig.h"
#include "shell/intro/IntroScene.h"
#include "shell/keys/SettingsKeys.h"

namespace testsupport {

SceneHarness::SceneHarness() : SceneHarness(Options{}) {}

SceneHarness::SceneHarness(Options options) : options_(std::move(options)) {
    engine_ = std::make_unique<engine::Engine>();
    engine::EngineServices& services = engine_->Services();
    services.language = engine::ParseLocale(options_.locale);
    auto clock = std::make_unique<engine::ScriptedClock>(options_.now);
    // The raw pointer is taken before the move, since the engine owns the clock from then on. It
    // is good for as long as the engine keeps this clock.
    clock_ = clock.get();
    services.clock = std::move(clock);
    services.random = std::make_unique<engine::RandomSource>(options_.seed);
    services.dataFolder = options_.dataFolder;
    // With a data folder the store is a file there, as in a run: the backup is only written for
    // a store that outlives the run.
    if (!options_.dataFolder.empty()) {
        services.settings = engine::SettingsStore::OpenFile(options_.dataFolder / "settings.db");
    }
    if (options_.checkDeclaredKeys) {
        // The observer captures this, so it needs the harness to stay where it is.
        services.settings->SetReadObserver([this](std::string_view key, engine::SettingType type) {
            if (!shell::IsDeclaredKey(key, type)) {
                const std::string entry = std::string(key) + " (" + engine::SettingTypeName(type) + ")";
                // The type is part of the entry, so one key read undeclared as two types gives two
                // failures, while repeated reads give one.
                if (std::find(undeclared_.begin(), undeclared_.end(), entry) == undeclared_.end()) {
                    undeclared_.push_back(entry);
                    ADD_FAILURE() << "settings key read but never declared: " << entry;
                }
            }
        });
    }
    // Tests never reach the network: the connectivity probe knocks on a closed local port.
    shell::GameConfig config = shell::GameConfig::Get();
    config.connectivityProbeUrl = "http://127.0.0.1:9/";
    shell::GameConfig::Set(config);
    // Tests that build their own scenes still get the game's drawings and layers.
    app::RegisterGameContent(*engine_);
    if (!options_.gameScenes) {
        engine_->Scenes().Clear();
    }
    engine_->SetSceneLoadedListener(
        [this](const engine::SceneEntry& entry) { loaded_.push_back(entry.name); });
}

// Reads during shutdown can still reach the observer, so undeclared_ has to outlive the engine.
SceneHarness::~SceneHarness() {
    // The engine goes first: its shutdown still reads and writes settings.
    engine_.reset();
}

engine::SettingsStore& SceneHarness::Store() {
    return *engine_->Services().settings;
}

void SceneHarness::AddPersistentServices() {
    const char* seats[] = {"Red", "Blue", "Green", "Yellow"};
    for (int seat = 0; seat < 4; ++seat) {
        // Red gets colour 1 and "Player 1", Yellow colour 4 and "Player 4". They are written
        // before the services are built.
        Store().SetInt(std::string("Color") + seats[seat], seat + 1);
        Store().SetString(std::string("NameColor") + seats[seat], "Player " + std::to_string(seat + 1));
    }
    engine::BuildBatch([] { shell::BuildPersistentServices(); });
}

void SceneHarness::Load(std::string_view sceneName) {
    EXPECT_TRUE(engine_->LoadNow(sceneName)) << "no scene " << sceneName;
}

void SceneHarness::Load(int buildIndex) {
    EXPECT_TRUE(engine_->LoadNow(buildIndex)) << "no scene " << buildIndex;
}

void SceneHarness::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        engine_->RunFrame(frameTime);
    }
}

void SceneHarness::StepSeconds(float seconds, float frameTime) {
    // The small margin keeps rounding in the summed frame times from costing one frame more.
    const double end = engine_->GetTime().time + seconds - 1e-6;
    // Game time stands still while paused; never loop forever on that.
    const int64_t maxFrames = static_cast<int64_t>(seconds / frameTime) * 4 + 10;
    for (int64_t frame = 0; engine_->GetTime().time < end; ++frame) {
        // One second in frames of 0.25 s allows 26 frames instead of the 4 it needs. ASSERT_LT
        // leaves only this method, so the calling test runs on after the failure.
        ASSERT_LT(frame, maxFrames) << "game time stood still while stepping " << seconds << " s";
        engine_->RunFrame(frameTime);
    }
}

bool SceneHarness::StepUntil(const std::function<bool()>& condition, float maxSeconds, float frameTime) {
    const double end = engine_->GetTime().time + maxSeconds;
    const int64_t maxFrames = static_cast<int64_t>(maxSeconds / frameTime) * 4 + 10;
    // The condition is tested before the limit, so one that already holds runs no frame, and one
    // met by the last allowed frame still counts.
    for (int64_t frame = 0; !condition(); ++frame) {
        if (engine_->GetTime().time >= end || frame >= maxFrames) {
            return false;
        }
        engine_->RunFrame(frameTime);
    }
    return true;
}

bool SceneHarness::Press(const std::string& objectName) {
    return app::PressButtonByName(objectName);
}

void SceneHarness::HoldStick(int seat, glm::vec2 value) {
    engine::InputSystem::Get().SetStick(seat, engine::InputSource::Script, value);
}

void SceneHarness::HoldButton(int seat, bool held) {
    engine::InputSystem::Get().SetButton(seat, engine::InputSource::Script, held);
}

}  // namespace testsupport
