#pragma once

#include <string>
#include <vector>

namespace minigames {

class MapFile;

// A gravity-runner course as its data file under data/maps/ gives it. Every field is checked as
// it is read; a bad one is logged with the file and the field and keeps the default shown here.
struct RunnerMap {
    enum class Side { Floor, Ceiling };
    // A stretch of floor or ceiling, from x to x + length.
    struct Ground {
        Side side = Side::Floor;
        float x = 0.0f;
        float length = 10.0f;
    };
    // A block standing on the floor or hanging from the ceiling: a runner has to flip past it.
    struct Block {
        Side side = Side::Floor;
        float x = 0.0f;
        float width = 1.0f;
        float height = 1.5f;
        std::string tag = "Ground";  // "Ground", "Ground2" or "Ground3"
    };
    // A spinning saw on the floor or the ceiling.
    struct Saw {
        Side side = Side::Floor;
        float x = 0.0f;
        float radius = 0.8f;
        float speed = 240.0f;  // degrees per second
    };
    // A strip of spikes, a speed pad: both lie on the floor or the ceiling.
    struct Strip {
        Side side = Side::Floor;
        float x = 0.0f;
        float width = 1.0f;
    };
    std::string theme = "city";  // the backdrop: "city", "forest", "cave" or "space"
    float lane = 3.5f;           // floor at -lane, ceiling at +lane
    float finish = 100.0f;       // x of the finish line; the runners start at 0
    float cameraSpeed = 4.7f;
    std::vector<Ground> ground;
    std::vector<Block> blocks;
    std::vector<Saw> saws;
    std::vector<Strip> spikes;
    std::vector<Strip> pads;
};

// Reads data/maps/<file>; a missing or broken file gives an open course: floor and ceiling all
// the way to the finish and nothing on them.
RunnerMap ReadRunnerMap(const std::string& file);
RunnerMap ReadRunnerMap(const MapFile& data);

}  // namespace minigames
