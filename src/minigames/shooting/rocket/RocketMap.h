#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace minigames {

class MapFile;

// A rocket arena as its data file under data/maps/ gives it. Every field is checked as it is
// read; a bad one is logged with the file and the field and is left out (or keeps its default).
struct RocketMap {
    struct Wall {
        glm::vec2 at{0.0f};
        glm::vec2 size{1.0f};
        bool bounces = true;  // rockets bounce off it; otherwise they burst on it
    };
    std::string floor = "RocketYard";
    std::vector<Wall> walls;
    std::vector<glm::vec2> ammoPoints;
    std::vector<glm::vec2> cratePoints;
    std::vector<std::vector<glm::vec2>> mummies;  // each: where it sleeps, then its waypoints
};

inline constexpr float kRocketHalfWidth = 8.4f;
inline constexpr float kRocketHalfHeight = 4.4f;

RocketMap ReadRocketMap(const std::string& file);
RocketMap ReadRocketMap(const MapFile& data);

}  // namespace minigames
