/*
 * Turns a map file into a SumoMap, handing each number's default and allowed range to the reader.
 * The overload taking a file name only wraps it in a MapFile and calls the other. A file that did
 * not load returns the defaults early.
 */
#include "minigames/arena/sumo/SumoMap.h"

#include "minigames/common/MapFile.h"

namespace minigames {

SumoMap ReadSumoMap(const std::string& file) {
    return ReadSumoMap(MapFile(file));
}

SumoMap ReadSumoMap(const MapFile& data) {
    SumoMap map;
    if (!data.Loaded()) {
        return map;
    }
    const std::string liquid = data.Text(nullptr, "liquid", "water");
    if (liquid != "water" && liquid != "oxide") {
        data.Complain("liquid", "is neither \"water\" nor \"oxide\"");
    }
    // An unknown liquid is reported but does not stop the reading; it compares unequal to "oxide",
    // so the map becomes a water map.
    map.oxide = liquid == "oxide";
    map.ringRadius = data.Number(nullptr, "ringRadius", map.ringRadius, 2.0f, 4.5f);
    map.centrePiece = data.Flag(nullptr, "centrePiece", map.centrePiece);
    if (const nlohmann::json* spawners = data.Array("spawners")) {
        for (const nlohmann::json& entry : *spawners) {
            SumoMap::Spawner spawner;
            spawner.x = data.Number(&entry, "x", spawner.x, -12.0f, 12.0f);
            spawner.rotation = data.Number(&entry, "rotation", spawner.rotation, -360.0f, 360.0f);
            spawner.height = data.Number(&entry, "height", spawner.height, 0.0f, 6.0f);
            // The cast drops the fraction, so 2.7 becomes 2. Zero is within the allowed range.
            spawner.count = static_cast<int>(data.Number(&entry, "count", 1.0f, 0.0f, 10.0f));
            spawner.startWait = data.Number(&entry, "startWait", spawner.startWait, 0.0f, 60.0f);
            spawner.spawnWait = data.Number(&entry, "spawnWait", spawner.spawnWait, 0.1f, 60.0f);
            spawner.waveWait = data.Number(&entry, "waveWait", spawner.waveWait, 0.1f, 60.0f);
            spawner.speed = data.Number(&entry, "speed", spawner.speed, 0.1f, 10.0f);
            spawner.life = data.Number(&entry, "life", spawner.life, 1.0f, 60.0f);
            map.spawners.push_back(spawner);
        }
    }
    return map;
}

}  // namespace minigames
