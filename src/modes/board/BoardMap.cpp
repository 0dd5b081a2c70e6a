/*
 * Turns the JSON text of a board into a BoardMap that is handed out only once its checks have
 * passed. Parse runs the readers in a fixed order: camera, cells, the checks across cells, then
 * chests, traps, starts and cemetery. The helpers throw a MapError that names the faulty field,
 * and Parse makes one line of error text from it, so a half-filled map does not leave the parser.
 * The lookups further down answer with cell or group numbers and lean on what was checked, such as
 * cells that do not overlap.
 */
#include "modes/board/BoardMap.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/platform/AssetFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace modes {

namespace {

using nlohmann::json;

// A tag added here must also go into the message in ReadCells, which spells out the same list by
// hand.
constexpr std::array<std::string_view, 7> kTags = {"Box",    "Track1", "Track2", "Track3",
                                                   "Wheels", "Hazard", "Ball"};

// Thrown inside the parser only; Parse turns it into the error text.
struct MapError {
    std::string field;
    std::string what;
};

[[noreturn]] void Fail(std::string field, std::string what) {
    throw MapError{std::move(field), std::move(what)};
}

// The path is a prefix joined straight to the key, so callers include the closing dot: "cells[3]."
// and "at" give "cells[3].at".
const json& Member(const json& object, const std::string& key, const std::string& path) {
    if (!object.is_object() || !object.contains(key)) {
        Fail(path + key, "is missing");
    }
    return object.at(key);
}

float Number(const json& value, const std::string& path) {
    if (!value.is_number()) {
        Fail(path, "is not a number");
    }
    return value.get<float>();
}

glm::vec2 Point(const json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2) {
        Fail(path, "is not a point [x, y]");
    }
    return {Number(value[0], path + "[0]"), Number(value[1], path + "[1]")};
}

// Reads 64 bits before the range test, so 4294967296 is refused instead of being narrowed to cell
// 0. A number written as 2.0 is refused as well, since it is not an integer in JSON terms.
int CellIndex(const json& value, size_t cellCount, const std::string& path) {
    if (!value.is_number_integer()) {
        Fail(path, "is not a cell number");
    }
    const long long index = value.get<long long>();
    if (index < 0 || index >= static_cast<long long>(cellCount)) {
        Fail(path, "names cell " + std::to_string(index) + ", but the map has " + std::to_string(cellCount));
    }
    return static_cast<int>(index);
}

// The longest walk along the links from `cell` without repeating a cell, counting the cells
// entered after it, stopping once `enough` is reached.
int LongestWalk(const BoardMap& map, int cell, std::vector<bool>& visited, int enough) {
    // In a ring 0, 1, 2 the walk from 0 enters 1 and 2, finds 0 already visited and returns 2. The
    // result can exceed `enough`, so callers should compare with less-than, not equality.
    int best = 0;
    visited[static_cast<size_t>(cell)] = true;
    for (int next : map.cells[static_cast<size_t>(cell)].next) {
        if (visited[static_cast<size_t>(next)]) {
            continue;
        }
        best = std::max(best, 1 + LongestWalk(map, next, visited, enough - 1));
        if (best >= enough) {
            break;
        }
    }
    // Unmarking on the way out lets another branch pass through this cell. It also leaves the
    // vector all false at the end, even after the early break, so the caller can use it again.
    visited[static_cast<size_t>(cell)] = false;
    return best;
}

void ReadCells(const json& root, BoardMap& map) {
    const json& cells = Member(root, "cells", "");
    // One more than the walk length, because a walk without a repeat needs its starting cell plus
    // kLongestWalk others.
    if (!cells.is_array() || cells.size() < static_cast<size_t>(BoardMap::kLongestWalk + 1)) {
        Fail("cells", "must list at least " + std::to_string(BoardMap::kLongestWalk + 1) + " cells");
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string path = "cells[" + std::to_string(i) + "].";
        BoardMap::Cell cell;
        const json& tag = Member(cells[i], "tag", path);
        if (!tag.is_string() || !IsBoardCellTag(tag.get<std::string>())) {
            Fail(path + "tag", "is not a cell tag (Box, Track1, Track2, Track3, Wheels, Hazard, Ball)");
        }
        cell.tag = tag.get<std::string>();
        cell.at = Point(Member(cells[i], "at", path), path + "at");
        if (cells[i].contains("radius")) {
            cell.radius = Number(cells[i]["radius"], path + "radius");
            // The lower limit itself is refused and the upper one accepted: 0.1 fails, 3 passes. A
            // missing radius keeps the default of the Cell type.
            if (cell.radius <= 0.1f || cell.radius > 3.0f) {
                Fail(path + "radius", "must lie between 0.1 and 3");
            }
        }
        if (cells[i].contains("static")) {
            if (!cells[i]["static"].is_boolean()) {
                Fail(path + "static", "is not true or false");
            }
            cell.isStatic = cells[i]["static"].get<bool>();
        }
        map.cells.push_back(std::move(cell));
    }
    // Links are read in a second pass because a cell may lead to one listed after it. The first
    // pass kept file order, so index i means the same cell in the JSON and in the map.
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string path = "cells[" + std::to_string(i) + "].next";
        const json& next = Member(cells[i], "next", "cells[" + std::to_string(i) + "].");
        if (!next.is_array() || next.empty()) {
            Fail(path, "is a dead end: a cell must lead to at least one other");
        }
        for (size_t k = 0; k < next.size(); ++k) {
            const int target = CellIndex(next[k], cells.size(), path + "[" + std::to_string(k) + "]");
            if (target == static_cast<int>(i)) {
                Fail(path, "leads back to its own cell");
            }
            map.cells[i].next.push_back(target);
        }
    }
}

// Runs after both passes of ReadCells, as it needs positions, radii and links complete. It
// compares each pair once and then tests the walk length from each cell.
void CheckCells(const BoardMap& map) {
    for (size_t i = 0; i < map.cells.size(); ++i) {
        for (size_t j = i + 1; j < map.cells.size(); ++j) {
            const float apart = glm::distance(map.cells[i].at, map.cells[j].at);
            // Cells may touch but not overlap: two radii of 0.5 pass at distance 1 and fail at
            // 0.9. The later cell of the pair is the one reported.
            if (apart < map.cells[i].radius + map.cells[j].radius) {
                Fail("cells[" + std::to_string(j) + "].at", "overlaps cell " + std::to_string(i));
            }
        }
    }
    std::vector<bool> visited(map.cells.size(), false);
    for (size_t i = 0; i < map.cells.size(); ++i) {
        const int reach = LongestWalk(map, static_cast<int>(i), visited, BoardMap::kLongestWalk);
        if (reach < BoardMap::kLongestWalk) {
            Fail("cells[" + std::to_string(i) + "].next", "leads on only " + std::to_string(reach) +
                                                              " cells without a repeat; a walk needs " +
                                                              std::to_string(BoardMap::kLongestWalk));
        }
    }
}

// Needs the cells loaded, since it checks numbers and tags against them. Tags are checked both
// ways: a chest place must use a Track3 cell and a Track3 cell must have a chest place; the same
// holds for Ball cells and trap groups.
void ReadPlaces(const json& root, BoardMap& map) {
    const json& chests = Member(root, "chests", "");
    if (!chests.is_array() || chests.size() != BoardMap::kChestPlaces) {
        Fail("chests", "must list exactly three chest places");
    }
    for (size_t i = 0; i < chests.size(); ++i) {
        const std::string path = "chests[" + std::to_string(i) + "].";
        BoardMap::ChestPlace& place = map.chests[i];
        place.cell = CellIndex(Member(chests[i], "cell", path), map.cells.size(), path + "cell");
        place.at = Point(Member(chests[i], "at", path), path + "at");
        if (map.cells[static_cast<size_t>(place.cell)].tag != "Track3") {
            Fail(path + "cell", "is not a chest cell (tag Track3)");
        }
    }
    for (size_t i = 0; i < map.cells.size(); ++i) {
        const bool chestCell = std::any_of(map.chests.begin(), map.chests.end(), [&](const auto& place) {
            return place.cell == static_cast<int>(i);
        });
        if (map.cells[i].tag == "Track3" && !chestCell) {
            Fail("cells[" + std::to_string(i) + "].tag", "is Track3, but no chest place uses the cell");
        }
    }
    const json& traps = Member(root, "traps", "");
    if (!traps.is_array() || traps.size() > BoardMap::kMaxTrapGroups) {
        Fail("traps", "must list at most seven trap groups");
    }
    // Holds the trap group of each cell, with -1 for none. It catches a cell listed twice, in the
    // same group or another, and afterwards finds Ball cells that were left out.
    std::vector<int> group(map.cells.size(), -1);
    for (size_t g = 0; g < traps.size(); ++g) {
        const std::string path = "traps[" + std::to_string(g) + "]";
        if (!traps[g].is_array() || traps[g].empty()) {
            Fail(path, "is not a list of cells");
        }
        std::vector<int> cells;
        for (size_t k = 0; k < traps[g].size(); ++k) {
            const std::string item = path + "[" + std::to_string(k) + "]";
            const int cell = CellIndex(traps[g][k], map.cells.size(), item);
            if (map.cells[static_cast<size_t>(cell)].tag != "Ball") {
                Fail(item, "is not a trap cell (tag Ball)");
            }
            if (group[static_cast<size_t>(cell)] >= 0) {
                Fail(item, "is already in trap group " + std::to_string(group[static_cast<size_t>(cell)]));
            }
            group[static_cast<size_t>(cell)] = static_cast<int>(g);
            cells.push_back(cell);
        }
        map.traps.push_back(std::move(cells));
    }
    for (size_t i = 0; i < map.cells.size(); ++i) {
        if (map.cells[i].tag == "Ball" && group[i] < 0) {
            Fail("cells[" + std::to_string(i) + "].tag", "is Ball, but no trap group holds the cell");
        }
    }
    const json& starts = Member(root, "starts", "");
    if (!starts.is_array() || starts.size() != map.starts.size()) {
        Fail("starts", "must list four start points, one per seat");
    }
    for (size_t i = 0; i < starts.size(); ++i) {
        map.starts[i] = Point(starts[i], "starts[" + std::to_string(i) + "]");
    }
    map.cemetery = Point(Member(root, "cemetery", ""), "cemetery");
}

void ReadCamera(const json& root, BoardMap& map) {
    const json& camera = Member(root, "camera", "");
    map.cameraSize = Number(Member(camera, "size", "camera."), "camera.size");
    if (map.cameraSize < 1.0f || map.cameraSize > 30.0f) {
        Fail("camera.size", "must lie between 1 and 30");
    }
    map.cameraMin = Point(Member(camera, "min", "camera."), "camera.min");
    map.cameraMax = Point(Member(camera, "max", "camera."), "camera.max");
    // Equal bounds are accepted, which leaves the camera no range on that axis.
    if (map.cameraMin.x > map.cameraMax.x || map.cameraMin.y > map.cameraMax.y) {
        Fail("camera.min", "lies beyond camera.max");
    }
}

}  // namespace

bool IsBoardCellTag(std::string_view tag) {
    return std::find(kTags.begin(), kTags.end(), tag) != kTags.end();
}

// A point exactly on the rim counts as inside. Where two cells touch, the lower index wins; -1
// means the point is on no cell.
int BoardMap::CellAt(glm::vec2 point) const {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (glm::distance(point, cells[i].at) <= cells[i].radius) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Unlike CellAt this has no "none" answer: it returns 0 even for an empty list, so it suits maps
// that came through Parse. The strict comparison gives a tie to the lower index.
int BoardMap::NearestCell(glm::vec2 point) const {
    int best = 0;
    for (size_t i = 1; i < cells.size(); ++i) {
        if (glm::distance(point, cells[i].at) < glm::distance(point, cells[static_cast<size_t>(best)].at)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

int BoardMap::TrapGroupOf(int cell) const {
    for (size_t g = 0; g < traps.size(); ++g) {
        if (std::find(traps[g].begin(), traps[g].end(), cell) != traps[g].end()) {
            return static_cast<int>(g);
        }
    }
    return -1;
}

// `error` may be null. On failure it receives the file name, the quoted field and the reason; on
// success it is cleared, so an old message does not linger.
std::optional<BoardMap> BoardMap::Parse(std::string_view text, std::string_view fileName,
                                        std::string* error) {
    std::string parseError;
    std::optional<json> root = engine::ParseJson(text, &parseError);
    auto report = [&](const std::string& what) {
        if (error != nullptr) {
            *error = std::string(fileName) + ": " + what;
        }
        return std::nullopt;
    };
    if (!root) {
        return report("not a JSON document: " + parseError);
    }
    if (!root->is_object()) {
        return report("the map is not a JSON object");
    }
    BoardMap map;
    try {
        // The title is optional: if it is missing or not a string, the default stays and the map
        // is still accepted.
        if (root->contains("title") && (*root)["title"].is_string()) {
            map.title = (*root)["title"].get<std::string>();
        }
        // The order matters: CheckCells and ReadPlaces both work on the cells that ReadCells has
        // filled in, and chest and trap numbers are checked against their count.
        ReadCamera(*root, map);
        ReadCells(*root, map);
        CheckCells(map);
        ReadPlaces(*root, map);
    } catch (const MapError& fault) {
        return report("\"" + fault.field + "\" " + fault.what);
    }
    if (error != nullptr) {
        error->clear();
    }
    return map;
}

// An empty result means either an unread file or a bad map, but only the bad map is logged here,
// with the text from Parse.
std::optional<BoardMap> BoardMap::Read(std::string_view relativePath) {
    std::optional<std::string> text = engine::AssetFolder::Read(relativePath);
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    std::optional<BoardMap> map = Parse(*text, relativePath, &error);
    if (!map) {
        engine::Log::Error("bad board map " + error);
    }
    return map;
}

// Any scene name other than "BoardGame2" gets the first board, so a new board scene needs its own
// case here.
std::string BoardMap::FileOfScene(std::string_view sceneName) {
    return sceneName == "BoardGame2" ? "maps/board2.json" : "maps/board1.json";
}

}  // namespace modes
