#pragma once

#include <string>
#include <vector>

namespace minigames {

// A sumo map as its data file under data/maps/ gives it. Every field is checked as it is read;
// a bad one is logged with the file and the field and keeps the default shown here.
struct SumoMap {
    struct Spawner {
        float x = -9.5f;
        float rotation = 0.0f;  // 180 sends hazards to the right
        float height = 3.0f;    // spawn heights in [-height, height]
        int count = 1;
        float startWait = 2.0f;
        float spawnWait = 1.0f;
        float waveWait = 3.0f;
        float speed = 1.5f;
        float life = 16.0f;
    };
    bool oxide = false;  // the liquid around the ring: water, or oxide
    float ringRadius = 3.6f;
    bool centrePiece = true;
    std::vector<Spawner> spawners;
};

class MapFile;

// Reads data/maps/<file>; a missing or broken file gives the defaults with no spawners.
SumoMap ReadSumoMap(const std::string& file);
SumoMap ReadSumoMap(const MapFile& data);

}  // namespace minigames
