/*
 * Turns the program's arguments, and the lines of an input script, into plain option data.
 * ParseCommandLine looks each argument up in one of two tables, flags that set a bool and options
 * that take a value, and the handler found there checks the value and stores it in a RunOptions.
 * The helpers for presses, sticks and buttons serve both the command line and script files, so
 * both accept the same forms. Failures travel up as messages, and the first one ends the parse.
 * Parsing --input only records the file name; reading that script takes a separate call to
 * LoadScriptFile.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/RendererChoice.h"
#include "shell/keys/SettingsKeys.h"

namespace app {

namespace {

// Accepts a number only when it fills the whole text: "1.5" and "1e3" pass, while "1.5s", " 1" and
// "+1" do not. Callers can rely on a finite result and need to check just their own range.
std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use and still reports success, so ptr must
    // have reached the end. It also reads "inf" and "nan", which would slip through or confuse
    // later range checks.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Decimal digits with an optional leading minus. A number too large for int comes back from
// from_chars as an error, so it is refused instead of wrapped or clamped.
std::optional<int> ParseInt(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Seats are counted from 1 in the text and from 0 in the result: "1" gives 0 and "4" gives 3,
// while "0" and "5" give nothing.
std::optional<int> ParseSeat(const std::string& text) {
    std::optional<int> seat = ParseInt(text);
    if (!seat || *seat < 1 || *seat > 4) {
        return std::nullopt;
    }
    return *seat - 1;
}

// "A-B" as a time window in seconds, A <= B.
bool ParseWindow(const std::string& text, float& from, float& to) {
    // The search starts at the second character so that a leading minus stays with the first
    // number. "2-5.5" splits into 2 and 5.5; "-1-3" splits into -1 and 3 and is then refused for
    // its negative start, not misread as an empty one.
    const size_t dash = text.find('-', 1);
    if (dash == std::string::npos) {
        return false;
    }
    std::optional<float> a = ParseFloat(text.substr(0, dash));
    std::optional<float> b = ParseFloat(text.substr(dash + 1));
    // Equal ends are allowed, so "3-3" is a valid window. The two outputs are written only after
    // this check and keep their old values on failure.
    if (!a || !b || *a < 0.0f || *b < *a) {
        return false;
    }
    from = *a;
    to = *b;
    return true;
}

// Reads KEY=T:VALUE, where T is one letter. In "KEY=i:5" the equals sign is at 3, the letter at 4,
// the colon at 5, and the value runs from 6 to the end. The first equals sign ends the key, so the
// value may itself hold equals signs and colons. Returns the error message, or nothing on success.
std::optional<std::string> ParseSet(const std::string& text, std::vector<SettingOverride>& out) {
    const size_t equals = text.find('=');
    // The length tests come before text[equals + 2] is read, and an equals sign at 0 would mean an
    // empty key. "KEY=s:" just passes, with an empty value.
    if (equals == std::string::npos || equals == 0 || equals + 2 >= text.size() + 1 ||
        text.size() < equals + 3 || text[equals + 2] != ':') {
        return "--set wants KEY=i:NUMBER, KEY=f:NUMBER or KEY=s:TEXT, not \"" + text + "\"";
    }
    SettingOverride setting;
    setting.key = text.substr(0, equals);
    const char kind = text[equals + 1];
    const std::string value = text.substr(equals + 3);
    switch (kind) {
        case 'i': {
            // An empty value passes the shape check above and is refused here, because ParseInt
            // wants at least one digit.
            std::optional<int> number = ParseInt(value);
            if (!number) {
                return "--set " + setting.key + ": \"" + value + "\" is not a whole number";
            }
            setting.type = SettingOverride::Type::Int;
            setting.intValue = *number;
            break;
        }
        case 'f': {
            std::optional<float> number = ParseFloat(value);
            if (!number) {
                return "--set " + setting.key + ": \"" + value + "\" is not a number";
            }
            setting.type = SettingOverride::Type::Float;
            setting.floatValue = *number;
            break;
        }
        case 's':
            // Text is taken as it stands, and an empty string is a valid value for a string key.
            setting.type = SettingOverride::Type::String;
            setting.stringValue = value;
            break;
        default:
            return "--set " + setting.key + ": the type must be i, f or s";
    }
    // A key the game never reads would do nothing; one of another type would read as missing.
    const engine::SettingType declaredAs =
        setting.type == SettingOverride::Type::Int     ? engine::SettingType::Int
        : setting.type == SettingOverride::Type::Float ? engine::SettingType::Float
                                                       : engine::SettingType::String;
    if (!shell::IsDeclaredKey(setting.key, declaredAs)) {
        // The key is already known not to be declared with the requested type, so a match in this
        // loop names the type the game really uses. That separates a wrong type letter from a
        // misspelt key in the message.
        for (engine::SettingType other :
             {engine::SettingType::Int, engine::SettingType::Float, engine::SettingType::String}) {
            if (shell::IsDeclaredKey(setting.key, other)) {
                return "--set " + setting.key + ": the game keeps it as " + engine::SettingTypeName(other) +
                       ", not " + engine::SettingTypeName(declaredAs);
            }
        }
        return "--set " + setting.key + ": the game has no such settings key";
    }
    // Added only once the shape, value and key have all passed, so a refused --set leaves the list
    // unchanged. Repeated keys are kept as separate entries in the order given.
    out.push_back(std::move(setting));
    return std::nullopt;
}

std::optional<std::string> ParsePress(const std::string& text, InputScript& script) {
    // The last @ splits the text, so an object name may contain one: "a@b@2" presses "a@b" at 2
    // seconds.
    const size_t at = text.rfind('@');
    std::optional<float> seconds = at == std::string::npos ? std::nullopt : ParseFloat(text.substr(at + 1));
    // A missing @ leaves seconds empty and ends here too, so the substr below has a real position
    // to cut at. An @ at 0 would be a press without a name.
    if (at == 0 || !seconds || *seconds < 0.0f) {
        return "--press wants NAME@SECONDS, not \"" + text + "\"";
    }
    script.presses.push_back(ScriptedPress{text.substr(0, at), *seconds});
    return std::nullopt;
}

std::optional<std::string> ParseStick(const std::string& text, InputScript& script) {
    const std::string error =
        "--stick wants SEAT=X,Y@FROM-TO with SEAT 1-4 and X, Y in -1..1, not \"" + text + "\"";
    const size_t equals = text.find('=');
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    // The three marks must stand in this order, or the lengths computed for substr below would
    // wrap around as unsigned numbers.
    if (equals == std::string::npos || comma == std::string::npos || at == std::string::npos ||
        !(equals < comma && comma < at)) {
        return error;
    }
    ScriptedStick stick;
    // For "2=-0.5,1@3-4.5" the marks are at 1, 6 and 8, giving seat index 1, x = -0.5, y = 1 and
    // the window 3 to 4.5.
    std::optional<int> seat = ParseSeat(text.substr(0, equals));
    std::optional<float> x = ParseFloat(text.substr(equals + 1, comma - equals - 1));
    std::optional<float> y = ParseFloat(text.substr(comma + 1, at - comma - 1));
    // Each axis is limited by itself, so a corner such as (1, 1) is accepted although its length
    // is above 1. ParseWindow writes into the local stick, which is dropped on an error.
    if (!seat || !x || !y || std::abs(*x) > 1.0f || std::abs(*y) > 1.0f ||
        !ParseWindow(text.substr(at + 1), stick.from, stick.to)) {
        return error;
    }
    stick.seat = *seat;
    stick.value = {*x, *y};
    script.sticks.push_back(stick);
    return std::nullopt;
}

std::optional<std::string> ParseButton(const std::string& text, InputScript& script) {
    const std::string error = "--button wants SEAT@FROM-TO with SEAT 1-4, not \"" + text + "\"";
    const size_t at = text.find('@');
    if (at == std::string::npos) {
        return error;
    }
    ScriptedButton button;
    std::optional<int> seat = ParseSeat(text.substr(0, at));
    if (!seat || !ParseWindow(text.substr(at + 1), button.from, button.to)) {
        return error;
    }
    button.seat = *seat;
    script.buttons.push_back(button);
    return std::nullopt;
}

}  // namespace

// Returns nothing both for a line that was added and for one that was skipped; a message means the
// line was refused.
std::optional<std::string> ParseScriptLine(const std::string& line, InputScript& script) {
    std::istringstream words(line);
    std::string verb;
    std::string argument;
    // Takes the first two words, split at white space, and does not look at the rest of the line.
    // A script line therefore cannot name an object with a space in its name, though a quoted
    // --press argument can. A carriage return at the line end counts as white space.
    words >> verb >> argument;
    // Blank lines and comments are skipped. The empty test must come first, since it guards the
    // look at the first character.
    if (verb.empty() || verb[0] == '#') {
        return std::nullopt;
    }
    if (verb == "press") {
        return ParsePress(argument, script);
    }
    if (verb == "stick") {
        return ParseStick(argument, script);
    }
    if (verb == "button") {
        return ParseButton(argument, script);
    }
    return "unknown input line \"" + line + "\" (press, stick or button)";
}

// Adds to what the script already holds, such as entries from --press. It stops at the first bad
// line, and entries from the lines before it stay in the script.
std::optional<std::string> LoadScriptFile(const std::string& file, InputScript& script) {
    // A script is a few lines; anything near this size is not one.
    constexpr size_t kScriptLimitBytes = size_t{1} << 20;
    std::optional<std::string> text = engine::ReadWholeFile(file, kScriptLimitBytes);
    if (!text) {
        return "cannot read the input file " + file;
    }
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted as well, so the number in the message matches the
        // one a text editor shows.
        ++number;
        if (std::optional<std::string> error = ParseScriptLine(line, script)) {
            return file + ":" + std::to_string(number) + ": " + *error;
        }
    }
    return std::nullopt;
}

// Options may come in any order. For a repeated option with a single target the last value wins,
// while --set, --press, --stick and --button add up. On an error the half-filled options are
// dropped and just the message is returned.
std::variant<RunOptions, ParseError> ParseCommandLine(const std::vector<std::string>& arguments) {
    RunOptions options;
    auto fail = [](std::string message) {
        return ParseError{std::move(message)};
    };

    using Handler = std::function<std::optional<std::string>(const std::string&)>;
    // Makes a handler for a whole number from low to high, both included. The target is a generic
    // reference because frames is a plain int while players, bots and cups are optional. Name and
    // limits are copied into the handler, since these parameters are gone by the time it runs; the
    // target is held by reference and must outlive it.
    auto number = [](const std::string& name, auto& target, int low, int high) -> Handler {
        return [&target, name, low, high](const std::string& value) -> std::optional<std::string> {
            std::optional<int> parsed = ParseInt(value);
            if (!parsed || *parsed < low || *parsed > high) {
                return name + " wants a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", not \"" + value + "\"";
            }
            target = *parsed;
            return std::nullopt;
        };
    };
    // Zero is refused and kMaxRunSeconds itself is accepted.
    auto seconds = [](const std::string& name, std::optional<float>& target) -> Handler {
        return [&target, name](const std::string& value) -> std::optional<std::string> {
            std::optional<float> parsed = ParseFloat(value);
            if (!parsed || *parsed <= 0.0f || *parsed > kMaxRunSeconds) {
                return name + " wants a positive number of seconds up to " +
                       std::to_string(static_cast<int>(kMaxRunSeconds)) + ", not \"" + value + "\"";
            }
            target = *parsed;
            return std::nullopt;
        };
    };
    // The handler keeps the pointer passed as what, not a copy of its text, so callers must pass
    // something lasting such as a string literal.
    auto text = [](const std::string& name, const char* what, std::optional<std::string>& target) -> Handler {
        return [&target, name, what](const std::string& value) -> std::optional<std::string> {
            if (value.empty()) {
                return name + " wants " + what + ", not an empty value";
            }
            target = value;
            return std::nullopt;
        };
    };

    // The handlers refer to this call's options, so the table is built anew for each call and must
    // not outlive it. --run-seconds and --max-seconds share one target; each carries its own name
    // so that the message shows the spelling that was typed.
    const std::map<std::string, Handler> withValue = {
        {"--scene", text("--scene", "a scene name", options.scene)},
        {"--run-seconds", seconds("--run-seconds", options.runSeconds)},
        {"--max-seconds", seconds("--max-seconds", options.runSeconds)},
        {"--until-scene", text("--until-scene", "a scene name", options.untilScene)},
        {"--players", number("--players", options.players, 1, 4)},
        {"--bots", number("--bots", options.bots, 0, 1)},
        {"--cups", number("--cups", options.cups, 0, 3)},
        {"--data-dir", text("--data-dir", "a folder", options.dataDir)},
        {"--language",
         [&](const std::string& value) -> std::optional<std::string> {
             if (!engine::IsWellFormedLocale(value)) {
                 return "--language wants a locale such as de_DE or pt-BR, not \"" + value + "\"";
             }
             options.language = value;
             return std::nullopt;
         }},
        {"--screenshot", text("--screenshot", "a file name", options.screenshot)},
        {"--frames", number("--frames", options.frames, 1, 1000000)},
        {"--renderer",
         [&](const std::string& value) -> std::optional<std::string> {
             // Stored before it is checked, which is harmless because a failure discards the whole
             // options object.
             options.renderer = engine::ParseRendererChoice(value);
             if (!options.renderer) {
                 return "--renderer wants auto, software or accelerated, not \"" + value + "\"";
             }
             return std::nullopt;
         }},
        {"--seed",
         [&](const std::string& value) -> std::optional<std::string> {
             std::optional<uint64_t> seed = engine::RandomSource::ParseSeed(value);
             if (!seed) {
                 return "--seed wants a whole number of 0 or more, not \"" + value + "\"";
             }
             options.seed = *seed;
             return std::nullopt;
         }},
        {"--input",
         [&](const std::string& value) -> std::optional<std::string> {
             // The two words are matched first, so a script file called "idle" or "random" needs a
             // path such as ./idle. A later mode word does not clear inputFile; inputMode tells
             // whether the file name counts.
             if (value == "idle") {
                 options.inputMode = RunOptions::InputMode::Idle;
             } else if (value == "random") {
                 options.inputMode = RunOptions::InputMode::Random;
             } else if (!value.empty()) {
                 options.inputMode = RunOptions::InputMode::File;
                 options.inputFile = value;
             } else {
                 return std::string("--input wants idle, random or a file");
             }
             return std::nullopt;
         }},
        {"--set",
         [&](const std::string& value) {
             return ParseSet(value, options.settings);
         }},
        {"--press",
         [&](const std::string& value) {
             return ParsePress(value, options.script);
         }},
        {"--stick",
         [&](const std::string& value) {
             return ParseStick(value, options.script);
         }},
        {"--button",
         [&](const std::string& value) {
             return ParseButton(value, options.script);
         }},
    };
    // Kept apart from the options with values so that the loop knows not to take the next
    // argument. A new flag needs just its name and the address of its bool here.
    const std::map<std::string, bool*> flags = {
        {"--headless", &options.headless},
        {"--help", &options.help},
        {"-h", &options.help},
        {"--version", &options.version},
        {"--dump-settings", &options.dumpSettings},
        {"--vsync", &options.vsync},
        {"--fullscreen", &options.fullscreen},
    };

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Splits "--name=value" at the first equals sign, so "--set=KEY=i:5" gives "--set" and
        // "KEY=i:5". Arguments without the two dashes are left whole.
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (auto flag = flags.find(name); flag != flags.end()) {
            // An equals sign with nothing after it still counts as a value, so both "--vsync=" and
            // "--vsync=0" are refused instead of switching the flag on.
            if (inlineValue) {
                return fail(name + " takes no value");
            }
            *flag->second = true;
            continue;
        }
        auto handler = withValue.find(name);
        if (handler == withValue.end()) {
            return fail("unknown option \"" + arguments[i] + "\" (see --help)");
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            // Advancing i uses up the value, so the loop does not read it again as an option.
            value = arguments[++i];
            // "--data-dir --dump-settings" forgot the folder; it must not become one.
            if (value.rfind("--", 0) == 0 || flags.count(value) > 0) {
                // A single dash is let through, so "--bots -1" reaches its handler and gets the
                // message about the range. The inline form skips this check, which lets
                // "--data-dir=--odd" name a folder that starts with dashes.
                return fail(name + " needs a value; \"" + value + "\" is an option");
            }
        } else {
            return fail(name + " needs a value");
        }
        if (std::optional<std::string> error = handler->second(value)) {
            return fail(*error);
        }
    }
    // Checked after the loop because the two options can come in either order.
    if (options.headless && options.screenshot) {
        return fail("--screenshot renders in a window and cannot go with --headless");
    }
    return options;
}

// The limits in this text are written by hand: 3600 repeats kMaxRunSeconds, and the ranges for
// players, bots, cups and seats repeat those in the handlers and ParseSeat. A change there needs
// the same change here.
std::string UsageText() {
    return R"(Usage: couchfest [options]

  --headless                 play without a window; print the outcome as one JSON line
  --scene NAME               start at this scene instead of the intro
  --run-seconds T            headless: stop after T seconds of game time, at most 3600 (also --max-seconds)
  --until-scene NAME         headless: stop once this scene has loaded
  --players N                seats taken by people, 1-4 (written to the settings first)
  --bots 0|1                 fill the free seats with bots
  --cups 0-3                 mode: 0 quick game, 1 tournament, 2 board game, 3 versus
  --seed S                   seed of the random source (a whole number)
  --input idle|random|FILE   headless input: none, random sticks, or a script file
  --set KEY=i:5|f:0.5|s:text write a settings value before the first frame (repeatable)
  --press NAME@SECONDS       click the active button with that object name (repeatable)
  --stick SEAT=X,Y@FROM-TO   hold seat 1-4's stick at (X, Y) from FROM to TO seconds
  --button SEAT@FROM-TO      hold seat 1-4's button from FROM to TO seconds
  --dump-settings            add every settings key to the output
  --data-dir DIR             keep settings and the backup in DIR
  --language LOCALE          use this locale instead of the device language (e.g. de_DE)
  --screenshot FILE.png      render --frames N frames, save the last one and quit
  --frames N                 frames to render for --screenshot
  --vsync                    wait for the display's vertical sync
  --fullscreen               start in fullscreen (F11 or Alt+Enter toggles)
  --renderer auto|software|accelerated
                             how the window draws: auto uses the GPU only when there is a real
                             one; software is our own drawing on the processor (also config.json)
  --version, --help
)";
}

}  // namespace app
