/*
 * Turns a map file into a RocketMap of floor, walls, spawn points and mummy routes. A file that
 * did not load gives a default map, and a missing list simply leaves its part empty. Bad entries
 * are reported through Complain, and reading goes on.
 */
#include "minigames/shooting/rocket/RocketMap.h"

#include "minigames/common/MapFile.h"

namespace minigames {

namespace {

// Both coordinates default to 0, the arena's centre, with the arena's half sizes as their limits.
glm::vec2 Point(const MapFile& data, const nlohmann::json& entry) {
    return {data.Number(&entry, "x", 0.0f, -kRocketHalfWidth, kRocketHalfWidth),
            data.Number(&entry, "y", 0.0f, -kRocketHalfHeight, kRocketHalfHeight)};
}

std::vector<glm::vec2> Points(const MapFile& data, const std::string& field) {
    std::vector<glm::vec2> points;
    if (const nlohmann::json* list = data.Array(field)) {
        for (const nlohmann::json& entry : *list) {
            points.push_back(Point(data, entry));
        }
    }
    return points;
}

}  // namespace

RocketMap ReadRocketMap(const std::string& file) {
    return ReadRocketMap(MapFile(file));
}

RocketMap ReadRocketMap(const MapFile& data) {
    RocketMap map;
    if (!data.Loaded()) {
        return map;
    }
    const std::string floor = data.Text(nullptr, "floor", "yard");
    if (floor != "yard" && floor != "tomb") {
        data.Complain("floor", "is neither \"yard\" nor \"tomb\"");
    }
    // An unknown floor name is reported above and then falls back to the yard.
    map.floor = floor == "tomb" ? "RocketTomb" : "RocketYard";
    if (const nlohmann::json* walls = data.Array("walls")) {
        for (const nlohmann::json& entry : *walls) {
            RocketMap::Wall wall;
            wall.at = Point(data, entry);
            wall.size = {data.Number(&entry, "w", 1.0f, 0.2f, 2.0f * kRocketHalfWidth),
                         data.Number(&entry, "h", 1.0f, 0.2f, 2.0f * kRocketHalfHeight)};
            wall.bounces = data.Flag(&entry, "bounces", true);
            map.walls.push_back(wall);
        }
    }
    map.ammoPoints = Points(data, "ammoPoints");
    map.cratePoints = Points(data, "cratePoints");
    if (const nlohmann::json* mummies = data.Array("mummies")) {
        for (const nlohmann::json& entry : *mummies) {
            const auto path = entry.is_object() ? entry.find("path") : entry.end();
            // The order of tests matters: path is read only once it is known to exist. Two points
            // are the least a mummy needs, one to sleep at and one to head for.
            if (!entry.is_object() || path == entry.end() || !path->is_array() || path->size() < 2) {
                data.Complain("mummies", "each needs a \"path\" of at least two points");
                // Skips just this mummy; the others still load.
                continue;
            }
            std::vector<glm::vec2> route;
            for (const nlohmann::json& point : *path) {
                route.push_back(Point(data, point));
            }
            map.mummies.push_back(route);
        }
    }
    return map;
}

}  // namespace minigames
