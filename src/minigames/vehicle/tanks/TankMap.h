#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace minigames {

enum class TankMode { LastStanding, Deathmatch, Flag };

// A point of a map with the way it faces (degrees, 0 along +x).
struct TankMapPoint {
    glm::vec2 at{0.0f};
    float angle = 0.0f;
};

struct TankMapBlock {
    enum class Look { Brick, Crate, Rock, Water };
    glm::vec2 at{0.0f};
    glm::vec2 size{1.0f};
    float angle = 0.0f;
    Look look = Look::Brick;
};

struct TankMapZone {
    glm::vec2 at{0.0f};
    glm::vec2 size{1.0f};
};

struct TankMapTurret {
    TankMapPoint point;
    bool aims = false;   // turns towards the nearest tank and fires only with one in sight
    float every = 3.0f;  // seconds between volleys
    int team = 0;        // capture the flag: the side whose tanks it spares
};

// One arena of the tank rounds, as read from data/maps/<scene>.json. The outer wall is the
// game's; a map holds what stands inside it.
struct TankMap {
    std::string ground = "sand";
    std::vector<TankMapBlock> blocks;
    std::vector<TankMapPoint> spawns;       // one per seat, Red, Blue, Green, Yellow
    std::vector<TankMapPoint> planeStarts;  // last standing: the plane's two start points
    std::vector<TankMapZone> dropZones;     // last standing: where the plane drops a box
    std::vector<TankMapTurret> turrets;
    std::vector<glm::vec2> flags;  // capture the flag: team 1's, then team 2's
    std::vector<glm::vec2> bases;
};

struct TankMapRead {
    std::optional<TankMap> map;
    std::string error;  // "TankMap3.json: walls[2].w: ..." when the file is refused
};

// Checks a map file's text for `mode`: every field it needs, numbers inside the arena, known
// names. The first fault found refuses the file.
TankMapRead ParseTankMap(std::string_view text, const std::string& file, TankMode mode);

// The map of a scene ("TankMap1" reads maps/TankMap1.json). A missing or refused file is logged
// and the round is played on an open arena instead.
TankMap LoadTankMap(const std::string& scene, TankMode mode);
TankMap OpenArena(TankMode mode);

}  // namespace minigames
