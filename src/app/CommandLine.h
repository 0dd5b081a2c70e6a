#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RendererChoice.h"

namespace app {

// A settings value written before the first frame: --set KEY=i:5 | f:0.5 | s:text
struct SettingOverride {
    enum class Type { Int, Float, String };
    std::string key;
    Type type = Type::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// --press NAME@SECONDS: click the active button whose object has that name at that game time.
struct ScriptedPress {
    std::string objectName;
    float atSeconds = 0.0f;
};

// --stick SEAT=X,Y@FROM-TO and --button SEAT@FROM-TO; seats are numbered 1-4 on the command line
// and stored 0-3.
struct ScriptedStick {
    int seat = 0;
    glm::vec2 value{0.0f};
    float from = 0.0f;
    float to = 0.0f;
};
struct ScriptedButton {
    int seat = 0;
    float from = 0.0f;
    float to = 0.0f;
};

struct InputScript {
    std::vector<ScriptedPress> presses;
    std::vector<ScriptedStick> sticks;
    std::vector<ScriptedButton> buttons;
};

// The longest headless run: an hour of game time.
inline constexpr float kMaxRunSeconds = 3600.0f;

struct RunOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> scene;
    std::optional<float> runSeconds;
    std::optional<std::string> untilScene;
    std::optional<int> players;
    std::optional<int> bots;
    std::optional<int> cups;
    std::optional<uint64_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> language;
    enum class InputMode { Idle, Random, File };
    InputMode inputMode = InputMode::Idle;
    std::string inputFile;
    std::vector<SettingOverride> settings;
    InputScript script;
    bool dumpSettings = false;
    // Window options.
    std::optional<std::string> screenshot;
    int frames = 0;
    bool vsync = false;
    bool fullscreen = false;
    // Over the configured "renderer"; see engine::RendererChoice.
    std::optional<engine::RendererChoice> renderer;
};

struct ParseError {
    std::string message;
};

std::variant<RunOptions, ParseError> ParseCommandLine(const std::vector<std::string>& arguments);

// Parses one script line of an --input file: "press NAME@S", "stick SEAT=X,Y@A-B", "button SEAT@A-B".
std::optional<std::string> ParseScriptLine(const std::string& line, InputScript& script);

// Reads an --input script file (a small regular file) into script; the error line otherwise.
std::optional<std::string> LoadScriptFile(const std::string& file, InputScript& script);

std::string UsageText();

}  // namespace app
