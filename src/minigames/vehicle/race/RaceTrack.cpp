/*
 * Turns a track file's JSON text into a checked RaceTrack, or falls back to a built-in oval so
 * that loading always yields a track. LoadRaceTrack reads the text and passes it to
 * ParseRaceTrack, which lets Read walk the fields in a fixed order. The first broken rule throws a
 * Fault that names the field, and ParseRaceTrack turns it into an error string. The path is read
 * before the things laid along it, because its point count limits their indices.
 */
#include "minigames/vehicle/race/RaceTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFolder.h"
#include "engine/platform/Log.h"
#include "minigames/vehicle/race/RaceTuning.h"

namespace minigames {

namespace {

using nlohmann::json;

// A type of its own, so that ParseRaceTrack catches refused fields and lets other exceptions
// through.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr size_t kMostPoints = 200;
constexpr size_t kLeastPoints = 8;
// The road keeps this far from the world's edge.
constexpr float kMargin = 0.3f;

// Marked noreturn because callers go on to use the value they have just checked. The message grows
// as it travels: "boosts[1]: must be a whole number" gets the file name in front in
// ParseRaceTrack.
[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
    throw Fault(path + ": " + why);
}

std::string At(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

float Number(const json& value, const std::string& path, float low, float high) {
    if (!value.is_number()) {
        Refuse(path, "must be a number");
    }
    const double number = value.get<double>();
    // Compared as a double before narrowing to float. The finite test is needed because NaN would
    // pass both comparisons.
    if (!std::isfinite(number) || number < low || number > high) {
        Refuse(path, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
    }
    return static_cast<float>(number);
}

// With the margin taken off, x may run to about 9.3 and y to about 5.1 on either side of the
// centre.
glm::vec2 Point(const json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2) {
        Refuse(path, "must be [x, y]");
    }
    return {Number(value[0], path + "[0]", -kRaceHalfWidth + kMargin, kRaceHalfWidth - kMargin),
            Number(value[1], path + "[1]", -kRaceHalfHeight + kMargin, kRaceHalfHeight - kMargin)};
}

const json& List(const json& root, const char* name, bool required) {
    // Static, because the function returns a reference that must outlive the call. An optional
    // list that is absent thus reads as empty, while one present with another type, null included,
    // is refused.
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
    return list;
}

int Index(const json& value, const std::string& path, int low, int high) {
    // A value written as 3.0 is refused too, since JSON floats do not count as integers here.
    if (!value.is_number_integer()) {
        Refuse(path, "must be a whole number");
    }
    // Taken as long long so that an oversized value fails the range check instead of being cut
    // down to a valid int.
    const auto index = value.get<long long>();
    if (index < low || index > high) {
        Refuse(path, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
    }
    return static_cast<int>(index);
}

RaceTrack Read(const json& root) {
    if (!root.is_object()) {
        Refuse("the file", "must hold one object");
    }
    RaceTrack track;
    if (root.contains("ground")) {
        const json& ground = root.at("ground");
        // A value that is not a string equals none of these and is refused here, so the get below
        // cannot meet a wrong type.
        if (ground != "grass" && ground != "sand" && ground != "snow" && ground != "night") {
            Refuse("ground", "must be grass, sand, snow or night");
        }
        track.ground = ground.get<std::string>();
    }
    if (root.contains("width")) {
        track.width = Number(root.at("width"), "width", 1.2f, 3.0f);
    }
    const json& path = List(root, "path", true);
    if (path.size() < kLeastPoints || path.size() > kMostPoints) {
        Refuse("path", "must hold " + std::to_string(kLeastPoints) + " to " + std::to_string(kMostPoints) +
                           " points");
    }
    for (size_t i = 0; i < path.size(); ++i) {
        track.path.push_back(Point(path[i], At("path", i)));
        // Neighbouring points 0.15 apart are refused, as so short a stretch gives hardly any
        // direction to lay road along.
        if (i > 0 && glm::distance(track.path[i], track.path[i - 1]) < 0.2f) {
            Refuse(At("path", i), "lies on the point before it");
        }
    }
    const int last = static_cast<int>(track.path.size()) - 1;
    // The finish is point 0; the checkpoints follow it round the lap in order.
    if (!root.contains("zones") || !root.at("zones").is_object()) {
        Refuse("zones", "must be an object with Track1, Track2 and Track3");
    }
    const json& zones = root.at("zones");
    int before = 0;
    const char* names[3] = {"Track1", "Track2", "Track3"};
    int* points[3] = {&track.track1, &track.track2, &track.track3};
    // Each checkpoint must lie beyond the one before, which also keeps the first off the finish.
    // With Track1 at 8, Track2 may be 9 up to the last point; if Track1 is the last point, nothing
    // is left for Track2 and it is refused.
    for (int i = 0; i < 3; ++i) {
        const std::string path = std::string("zones.") + names[i];
        if (!zones.contains(names[i])) {
            Refuse(path, "is missing");
        }
        *points[i] = Index(zones.at(names[i]), path, before + 1, last);
        before = *points[i];
    }
    const json& boosts = List(root, "boosts", false);
    for (size_t i = 0; i < boosts.size(); ++i) {
        track.boosts.push_back(Index(boosts[i], At("boosts", i), 0, last));
    }
    const json& tunnels = List(root, "tunnels", false);
    for (size_t i = 0; i < tunnels.size(); ++i) {
        const int from = Index(tunnels[i], At("tunnels", i), 1, last);
        // Both ends of the tunnel are compared, so the checkpoints must already have been read.
        for (int zone : {track.track1, track.track2, track.track3}) {
            if (zone == from || zone == track.Next(from)) {
                Refuse(At("tunnels", i), "must not begin or end at a checkpoint");
            }
        }
        // Next wraps round, so on a path of 32 points a tunnel from 31 passes the index range but
        // ends at 0 and is refused here.
        if (track.Next(from) == 0) {
            Refuse(At("tunnels", i), "must not end at the finish line");
        }
        track.tunnels.push_back(from);
    }
    const json& bridges = List(root, "bridges", false);
    for (size_t i = 0; i < bridges.size(); ++i) {
        const std::string at = At("bridges", i);
        if (!bridges[i].is_object() || !bridges[i].contains("from") || !bridges[i].contains("to")) {
            Refuse(at, "must hold from and to");
        }
        // A bridge runs forward and never wraps past the finish, which lets OnDeck use a plain
        // comparison. With 31 as the last point, a bridge from 30 can only end at 31.
        RaceBridge bridge{Index(bridges[i].at("from"), at + ".from", 1, last - 1), 0};
        bridge.to = Index(bridges[i].at("to"), at + ".to", bridge.from + 1, last);
        track.bridges.push_back(bridge);
    }
    const json& tyres = List(root, "tyres", false);
    if (tyres.size() > 40) {
        Refuse("tyres", "must hold at most 40 stacks");
    }
    for (size_t i = 0; i < tyres.size(); ++i) {
        track.tyres.push_back(Point(tyres[i], At("tyres", i)));
    }
    return track;
}

}  // namespace

bool RaceTrack::IsTunnel(int from) const {
    return std::find(tunnels.begin(), tunnels.end(), from) != tunnels.end();
}

// The end point is excluded because a stretch is named by its start: a bridge from 5 to 8 covers
// stretches 5, 6 and 7, and the one starting at 8 is back on the road.
bool RaceTrack::OnDeck(int from) const {
    return std::any_of(bridges.begin(), bridges.end(),
                       [from](const RaceBridge& bridge) { return from >= bridge.from && from < bridge.to; });
}

RaceTrackRead ParseRaceTrack(std::string_view text, const std::string& file) {
    // The last argument turns parse exceptions off, so broken text comes back as a discarded
    // value.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        return {std::nullopt, file + ": not JSON"};
    }
    try {
        return {Read(root), ""};
    } catch (const Fault& fault) {
        return {std::nullopt, file + ": " + fault.what()};
    }
}

// Does not pass through Read, so it has to keep the same rules itself. The points start at (0,
// -3.6), and the checkpoints at 8, 16 and 24 fall on the right end, the top and the left end, a
// quarter lap apart.
RaceTrack OvalTrack() {
    RaceTrack track;
    constexpr int kPoints = 32;
    for (int i = 0; i < kPoints; ++i) {
        // Counter-clockwise from the bottom of the oval.
        const float angle = -std::numbers::pi_v<float> / 2.0f +
                            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        track.path.emplace_back(7.0f * std::cos(angle), 3.6f * std::sin(angle));
    }
    track.track1 = 8;
    track.track2 = 16;
    track.track3 = 24;
    return track;
}

// The caller needs no error check: both failures are logged and end in the oval.
RaceTrack LoadRaceTrack(const std::string& scene) {
    const std::string file = scene + ".json";
    const std::optional<std::string> text = engine::AssetFolder::Read("maps/" + file);
    if (!text) {
        engine::Log::Error(file + ": cannot be read; the race is driven on a plain oval");
        return OvalTrack();
    }
    RaceTrackRead read = ParseRaceTrack(*text, file);
    if (!read.track) {
        engine::Log::Error(read.error + "; the race is driven on a plain oval");
        return OvalTrack();
    }
    return *read.track;
}

}  // namespace minigames
