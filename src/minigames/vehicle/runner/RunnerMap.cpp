/*
 * Reads a course from a JSON map file into a RunnerMap. The single values come first, then the
 * lists, whose allowed ranges depend on lane and finish. Faults found here are reported through
 * Complain and reading goes on with a fallback, so the caller gets a map with some ground in it
 * even from a file that did not load.
 */
#include "minigames/vehicle/runner/RunnerMap.h"

#include "minigames/common/MapFile.h"

namespace minigames {

namespace {

// Any other word is reported and then taken as the floor.
RunnerMap::Side ReadSide(const MapFile& data, const nlohmann::json& entry) {
    const std::string side = data.Text(&entry, "side", "floor");
    if (side != "floor" && side != "ceiling") {
        data.Complain("side", "is neither \"floor\" nor \"ceiling\"");
    }
    return side == "ceiling" ? RunnerMap::Side::Ceiling : RunnerMap::Side::Floor;
}

// Builds the list in the file's order, calling read for each entry that is an object. When Array
// returns null, the list is simply empty.
template <class Entry, class Read>
std::vector<Entry> ReadList(const MapFile& data, const std::string& field, Read read) {
    std::vector<Entry> list;
    if (const nlohmann::json* entries = data.Array(field)) {
        for (const nlohmann::json& entry : *entries) {
            if (!entry.is_object()) {
                data.Complain(field, "holds an entry that is not an object; it is left out");
                continue;
            }
            list.push_back(read(entry));
        }
    }
    return list;
}

}  // namespace

RunnerMap ReadRunnerMap(const std::string& file) {
    return ReadRunnerMap(MapFile(file));
}

RunnerMap ReadRunnerMap(const MapFile& data) {
    RunnerMap map;
    if (!data.Loaded()) {
        // A flat stretch on each side, from 15 before the start to 15 past the finish: with finish
        // at 100 the length is 130, which ends at 115.
        map.ground = {{RunnerMap::Side::Floor, -15.0f, map.finish + 30.0f},
                      {RunnerMap::Side::Ceiling, -15.0f, map.finish + 30.0f}};
        return map;
    }
    map.theme = data.Text(nullptr, "theme", map.theme);
    if (map.theme != "city" && map.theme != "forest" && map.theme != "cave" && map.theme != "space") {
        data.Complain("theme", "is not one of \"city\", \"forest\", \"cave\", \"space\"");
        map.theme = "city";
    }
    map.lane = data.Number(nullptr, "lane", map.lane, 2.0f, 4.5f);
    map.finish = data.Number(nullptr, "finish", map.finish, 20.0f, 400.0f);
    map.cameraSpeed = data.Number(nullptr, "cameraSpeed", map.cameraSpeed, 1.0f, 10.0f);
    const float from = -20.0f;
    // Needs the finish read just above: at 100, positions may run from -20 to 140.
    const float to = map.finish + 40.0f;
    map.ground = ReadList<RunnerMap::Ground>(data, "ground", [&](const nlohmann::json& entry) {
        RunnerMap::Ground ground;
        ground.side = ReadSide(data, entry);
        ground.x = data.Number(&entry, "x", ground.x, from, to);
        ground.length = data.Number(&entry, "length", ground.length, 0.5f, to - from);
        return ground;
    });
    map.blocks = ReadList<RunnerMap::Block>(data, "blocks", [&](const nlohmann::json& entry) {
        RunnerMap::Block block;
        block.side = ReadSide(data, entry);
        block.x = data.Number(&entry, "x", block.x, from, to);
        block.width = data.Number(&entry, "width", block.width, 0.2f, 20.0f);
        // The highest block depends on the lane, so lane has to be read first: a lane of 3 allows
        // 4.8, a lane of 2 only 2.8.
        block.height = data.Number(&entry, "height", block.height, 0.2f, 2.0f * map.lane - 1.2f);
        block.tag = data.Text(&entry, "tag", block.tag);
        // PlayerScript acts on these tags: "Ground2" makes a bot hold back its flip, and its
        // probes take "Ground3" for no ground.
        if (block.tag != "Ground" && block.tag != "Ground2" && block.tag != "Ground3") {
            data.Complain("tag", "is not one of \"Ground\", \"Ground2\", \"Ground3\"");
            block.tag = "Ground";
        }
        return block;
    });
    map.saws = ReadList<RunnerMap::Saw>(data, "saws", [&](const nlohmann::json& entry) {
        RunnerMap::Saw saw;
        saw.side = ReadSide(data, entry);
        saw.x = data.Number(&entry, "x", saw.x, from, to);
        saw.radius = data.Number(&entry, "radius", saw.radius, 0.3f, 2.0f);
        saw.speed = data.Number(&entry, "speed", saw.speed, -1000.0f, 1000.0f);
        return saw;
    });
    // Spikes and pads are read alike and differ only in the list they end up in.
    auto strip = [&](const nlohmann::json& entry) {
        RunnerMap::Strip read;
        read.side = ReadSide(data, entry);
        read.x = data.Number(&entry, "x", read.x, from, to);
        read.width = data.Number(&entry, "width", read.width, 0.3f, 10.0f);
        return read;
    };
    map.spikes = ReadList<RunnerMap::Strip>(data, "spikes", strip);
    map.pads = ReadList<RunnerMap::Strip>(data, "pads", strip);
    // Also true when all entries were left out as not being objects. A single stretch on one side
    // is enough to skip this, so a map may have a floor and no ceiling.
    if (map.ground.empty()) {
        data.Complain("ground", "has no stretch of floor or ceiling");
        map.ground = {{RunnerMap::Side::Floor, from, to - from}, {RunnerMap::Side::Ceiling, from, to - from}};
    }
    return map;
}

}  // namespace minigames
