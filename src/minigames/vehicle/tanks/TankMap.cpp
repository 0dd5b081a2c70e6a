/*
 * Turns a map's JSON text into a TankMap, or builds a plain arena in code when the file cannot be
 * used. The small readers check one value each and call Refuse at the first fault, which throws
 * through Read up to ParseTankMap, where it becomes an error text. Read takes the sections in a
 * fixed order, and the mode decides which lists are required. LoadTankMap ties this together and
 * logs why a file was not used.
 */
#include "minigames/vehicle/tanks/TankMap.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFolder.h"
#include "engine/platform/Log.h"
#include "minigames/vehicle/tanks/TankTuning.h"

namespace minigames {

namespace {

using nlohmann::json;

// A refused field: its path in the file and what was wrong.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Extra room outside the arena allowed for plane starts in a file; OpenArena's own starts, 2
// outside, stay within it.
constexpr float kPlaneMargin = 3.0f;

// Marked noreturn because Field and LookOf rely on it not coming back: LookOf ends in this call
// without returning a value.
[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
    throw Fault(path + ": " + why);
}

// The reference points into the parsed tree, which ParseTankMap keeps alive until Read has copied
// the values into the map.
const json& Field(const json& object, const std::string& path, const char* name) {
    if (!object.is_object()) {
        Refuse(path, "must be an object");
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        Refuse(path + "." + name, "is missing");
    }
    return *found;
}

float Number(const json& object, const std::string& path, const char* name, float low, float high) {
    const json& value = Field(object, path, name);
    if (!value.is_number()) {
        Refuse(path + "." + name, "must be a number");
    }
    // The range is checked as a double, before narrowing, so a value such as 1e300 is refused
    // instead of overflowing the float.
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < low || number > high) {
        Refuse(path + "." + name, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
    }
    return static_cast<float>(number);
}

// Only a missing field takes the fallback; one that is present but of the wrong type or out of
// range still refuses the file.
float OptionalNumber(const json& object, const std::string& path, const char* name, float low, float high,
                     float fallback) {
    return object.contains(name) ? Number(object, path, name, low, high) : fallback;
}

// `margin`: how far outside the arena the point may lie (the plane starts beyond the walls).
glm::vec2 Position(const json& object, const std::string& path, float margin = 0.0f) {
    return {Number(object, path, "x", -kTanks.arenaHalfWidth - margin, kTanks.arenaHalfWidth + margin),
            Number(object, path, "y", -kTanks.arenaHalfHeight - margin, kTanks.arenaHalfHeight + margin)};
}

TankMapPoint Point(const json& object, const std::string& path, float margin = 0.0f) {
    // Braces evaluate from left to right, so Position has refused anything that is not an object
    // before the angle is looked up.
    return {Position(object, path, margin), OptionalNumber(object, path, "angle", -360.0f, 360.0f, 0.0f)};
}

glm::vec2 Size(const json& object, const std::string& path) {
    return {Number(object, path, "w", 0.1f, 2.0f * kTanks.arenaHalfWidth),
            Number(object, path, "h", 0.1f, 2.0f * kTanks.arenaHalfHeight)};
}

// Needs root to be an object, which Read checks first. The count limits hold for a list that is
// present, even an optional one: a deathmatch file may leave out "flags", but with one entry there
// it is refused.
const json& List(const json& root, const char* name, size_t least, size_t most, bool required) {
    // Static because a reference to it is returned and has to outlive the call.
    static const json kEmpty = json::array();
    if (!root.contains(name)) {
        if (required) {
            Refuse(name, "is missing");
        }
        return kEmpty;
    }
    const json& list = root.at(name);
    if (!list.is_array()) {
        Refuse(name, "must be a list");
    }
    if (list.size() < least || list.size() > most) {
        Refuse(name, least == most
                         ? "must hold " + std::to_string(least) + " entries"
                         : "must hold " + std::to_string(least) + " to " + std::to_string(most) + " entries");
    }
    return list;
}

// The index counts from 0, so "walls[2]" in a message is the third wall.
std::string At(const char* list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// A look that is not text equals none of the names and is refused like an unknown one; only a
// missing look means brick.
TankMapBlock::Look LookOf(const json& block, const std::string& path) {
    if (!block.contains("look")) {
        return TankMapBlock::Look::Brick;
    }
    const json& look = block.at("look");
    if (look == "brick") {
        return TankMapBlock::Look::Brick;
    }
    if (look == "crate") {
        return TankMapBlock::Look::Crate;
    }
    if (look == "rock") {
        return TankMapBlock::Look::Rock;
    }
    if (look == "water") {
        return TankMapBlock::Look::Water;
    }
    Refuse(path + ".look", "must be brick, crate, rock or water");
}

TankMap Read(const json& root, TankMode mode) {
    if (!root.is_object()) {
        Refuse("the file", "must hold one object");
    }
    TankMap map;
    if (root.contains("ground")) {
        const json& ground = root.at("ground");
        if (ground != "sand" && ground != "grass" && ground != "snow" && ground != "stone") {
            Refuse("ground", "must be sand, grass, snow or stone");
        }
        // Having equalled one of the four names, the value is known to be a string, so get cannot
        // throw here.
        map.ground = ground.get<std::string>();
    }
    const json& walls = List(root, "walls", 0, 64, true);
    for (size_t i = 0; i < walls.size(); ++i) {
        const std::string path = At("walls", i);
        map.blocks.push_back({Position(walls[i], path), Size(walls[i], path),
                              OptionalNumber(walls[i], path, "angle", -360.0f, 360.0f, 0.0f),
                              LookOf(walls[i], path)});
    }
    const json& spawns = List(root, "spawns", 4, 4, true);
    for (size_t i = 0; i < spawns.size(); ++i) {
        map.spawns.push_back(Point(spawns[i], At("spawns", i)));
    }
    // Plane starts and drop zones are required only in last standing, but in the other modes they
    // are still checked and read when present.
    const bool last = mode == TankMode::LastStanding;
    const json& starts = List(root, "planeStarts", 2, 2, last);
    for (size_t i = 0; i < starts.size(); ++i) {
        map.planeStarts.push_back(Point(starts[i], At("planeStarts", i), kPlaneMargin));
    }
    const json& zones = List(root, "dropZones", last ? 1 : 0, 8, last);
    for (size_t i = 0; i < zones.size(); ++i) {
        const std::string path = At("dropZones", i);
        map.dropZones.push_back({Position(zones[i], path), Size(zones[i], path)});
    }
    const json& turrets = List(root, "turrets", 0, 8, false);
    for (size_t i = 0; i < turrets.size(); ++i) {
        const std::string path = At("turrets", i);
        TankMapTurret turret{.point = Point(turrets[i], path)};
        if (turrets[i].contains("aims")) {
            if (!turrets[i].at("aims").is_boolean()) {
                Refuse(path + ".aims", "must be true or false");
            }
            turret.aims = turrets[i].at("aims").get<bool>();
        }
        turret.every = OptionalNumber(turrets[i], path, "every", 0.5f, 30.0f, 3.0f);
        // Read as a float and then cut to a whole number, so 1.9 gives team 1.
        turret.team = static_cast<int>(OptionalNumber(turrets[i], path, "team", 0.0f, 2.0f, 0.0f));
        map.turrets.push_back(turret);
    }
    // Both flag lists hold exactly two entries, since the position in the list tells the team.
    const bool flag = mode == TankMode::Flag;
    const json& flags = List(root, "flags", 2, 2, flag);
    for (size_t i = 0; i < flags.size(); ++i) {
        map.flags.push_back(Position(flags[i], At("flags", i)));
    }
    const json& bases = List(root, "bases", 2, 2, flag);
    for (size_t i = 0; i < bases.size(); ++i) {
        map.bases.push_back(Position(bases[i], At("bases", i)));
    }
    return map;
}

}  // namespace

TankMapRead ParseTankMap(std::string_view text, const std::string& file, TankMode mode) {
    // With exceptions switched off, the parser reports bad JSON through a discarded value, so
    // syntax errors do not reach the catch below.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        return {std::nullopt, file + ": not JSON"};
    }
    try {
        return {Read(root, mode), ""};
    } catch (const Fault& fault) {
        return {std::nullopt, file + ": " + fault.what()};
    }
}

TankMap OpenArena(TankMode mode) {
    TankMap map;
    // The insets keep spawns off the outer wall. The tanks at -x face 0 degrees and those at x
    // face 180, so all four look inwards.
    const float x = kTanks.arenaHalfWidth - 1.2f;
    const float y = kTanks.arenaHalfHeight - 1.0f;
    map.spawns = {{{-x, -y}, 0.0f}, {{x, y}, 180.0f}, {{-x, y}, 0.0f}, {{x, -y}, 180.0f}};
    if (mode == TankMode::LastStanding) {
        // Both planes start outside the arena at y = 0 and face inwards, in line with the drop
        // zone at the centre.
        map.planeStarts = {{{-kTanks.arenaHalfWidth - 2.0f, 0.0f}, 0.0f},
                           {{kTanks.arenaHalfWidth + 2.0f, 0.0f}, 180.0f}};
        map.dropZones = {{{0.0f, 0.0f}, {3.0f, 3.0f}}};
    }
    if (mode == TankMode::Flag) {
        map.flags = {{-x, 0.0f}, {x, 0.0f}};
        // Each base lies 0.2 nearer the centre than its flag; the order is the same in both lists,
        // team 1 at -x first.
        map.bases = {{-x + 0.2f, 0.0f}, {x - 0.2f, 0.0f}};
    }
    return map;
}

TankMap LoadTankMap(const std::string& scene, TankMode mode) {
    const std::string file = scene + ".json";
    const std::optional<std::string> text = engine::AssetFolder::Read("maps/" + file);
    if (!text) {
        engine::Log::Error(file + ": cannot be read; the round is played on an open arena");
        return OpenArena(mode);
    }
    TankMapRead read = ParseTankMap(*text, file, mode);
    if (!read.map) {
        // ParseTankMap has already put the file name at the front of the error, so it is not added
        // again.
        engine::Log::Error(read.error + "; the round is played on an open arena");
        return OpenArena(mode);
    }
    return *read.map;
}

}  // namespace minigames
