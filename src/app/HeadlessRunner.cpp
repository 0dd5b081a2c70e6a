/*
 * Steps a prepared engine through fixed frames with no window and turns the outcome into a JSON
 * report. Run checks the script and the scene names, hooks a scene listener and a ScriptedInput
 * into the engine, applies the settings, loads the first scene and then loops until a stop
 * condition holds. ScriptedInput calls back into PressButtonByName for its named presses. A
 * refused run returns 2 with just an error entry in the report.
 */
#include "app/HeadlessRunner.h"

#include "app/ScriptedInput.h"
#include "app/Startup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shell/round/RunReport.h"

namespace app {

namespace {

nlohmann::ordered_json DumpSettings() {
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    for (const engine::SettingEntry& entry : engine::Settings::Store().Entries()) {
        nlohmann::ordered_json value;
        switch (entry.type) {
            case engine::SettingType::Int:
                value = entry.intValue;
                break;
            case engine::SettingType::Float:
                value = entry.floatValue;
                break;
            case engine::SettingType::String:
                value = entry.stringValue;
                break;
        }
        // An int setting PlayerNumers of 3 comes out under its key as an object with the type's
        // name and the value 3.
        settings[entry.key] = {{"type", engine::SettingTypeName(entry.type)}, {"value", value}};
    }
    return settings;
}

}  // namespace

int HeadlessRunner::Run(engine::Engine& engine) {
    InputScript script = options_.script;
    if (options_.inputMode == RunOptions::InputMode::File) {
        if (std::optional<std::string> error = LoadScriptFile(options_.inputFile, script)) {
            report_ = {{"error", *error}};
            return 2;
        }
    }
    const std::string firstScene = options_.scene.value_or("");
    if (!firstScene.empty() && engine.Scenes().Find(firstScene) == nullptr) {
        report_ = {{"error", "unknown scene \"" + firstScene + "\""}};
        return 2;
    }
    if (options_.untilScene && engine.Scenes().Find(*options_.untilScene) == nullptr) {
        report_ = {{"error", "unknown scene \"" + *options_.untilScene + "\""}};
        return 2;
    }

    std::vector<std::string> scenes;
    bool reachedUntil = false;
    // Set before LoadFirstScene, or the first scene's load would go unrecorded. The flag is read
    // between frames, so a frame in which the wanted scene loads is still finished.
    engine.SetSceneLoadedListener([&](const engine::SceneEntry& entry) {
        scenes.push_back(entry.name);
        if (options_.untilScene && entry.name == *options_.untilScene) {
            reachedUntil = true;
        }
    });
    // The --players value is taken from the options because ApplySettingOverrides has not stored
    // it yet.
    const int humans = options_.players.value_or(engine::Settings::GetInt("PlayerNumers"));
    auto* input = engine.AddSystem(std::make_unique<ScriptedInput>(
        script, options_.inputMode == RunOptions::InputMode::Random, humans, PressButtonByName));

    ApplySettingOverrides(options_);
    LoadFirstScene(engine, options_);

    const float limit = options_.runSeconds.value_or(options_.untilScene ? 600.0f : kDefaultSeconds);
    int64_t frames = 0;
    // Two clocks bound the run, so a paused game still stops. The default 30 s of game time gives
    // an unscaled limit of 30 * 4 + 60 = 180 s; --until-scene without --run-seconds gives 600 s
    // and 2460 s.
    while (!reachedUntil && engine.GetTime().time < limit &&
           engine.GetTime().unscaledTime < limit * kRealTimeFactor + 60.0f) {
        engine.RunFrame(kFrameTime);
        ++frames;
    }
    if (engine.GetTime().time < limit && !reachedUntil) {
        engine::Log::Warning("game time stood still; the run was stopped by its real-time limit");
    }
    engine::Settings::Save();

    report_ = nlohmann::ordered_json::object();
    report_["scenes"] = scenes;
    report_["finalScene"] = engine.ActiveScene().name;
    // Null means that no --until-scene was asked for; false means that it was not reached.
    report_["reachedUntilScene"] = options_.untilScene ? nlohmann::ordered_json(reachedUntil) : nullptr;
    report_["gameSeconds"] = engine.GetTime().time;
    report_["frames"] = frames;
    report_["seed"] = engine.Services().random->Seed();
    report_["outcome"] = shell::RunReport::Outcome();
    nlohmann::ordered_json presses = nlohmann::ordered_json::array();
    // A press whose time never came is missing here, as ScriptedInput records a press when it
    // tries it.
    for (const ScriptedInput::PressResult& press : input->Presses()) {
        presses.push_back({{"name", press.name}, {"at", press.at}, {"pressed", press.pressed}});
    }
    report_["presses"] = presses;
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const engine::LogLine& line : log_.Lines()) {
        if (line.level == engine::LogLevel::Debug) {
            continue;
        }
        lines.push_back({{"level", engine::LogLevelName(line.level)}, {"text", line.text}});
    }
    report_["log"] = lines;
    if (options_.dumpSettings) {
        report_["settings"] = DumpSettings();
    }
    return 0;
}

bool PressButtonByName(const std::string& objectName) {
    // The first active, interactable button or tick box of that name, in creation order.
    for (const auto& object : engine::Engine::Current().GetWorld().Objects()) {
        // Skipping an object does not end the search: a later one with the same name can still be
        // clicked.
        if (object->Name() != objectName || !object->ActiveInHierarchy() || object->IsDestroying()) {
            continue;
        }
        if (auto* button = object->GetComponent<engine::Button>();
            button != nullptr && button->IsInteractable()) {
            // Return straight after the click: it may create or destroy objects, and the loop must
            // not go on through a list that has changed.
            button->Click();
            return true;
        }
        if (auto* toggle = object->GetComponent<engine::Toggle>();
            toggle != nullptr && toggle->IsInteractable()) {
            toggle->Click();
            return true;
        }
    }
    return false;
}

}  // namespace app
