#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace minigames {

// A bridge deck: the stretch of the centre line from point `from` to point `to`.
struct RaceBridge {
    int from = 0;
    int to = 0;
};

// One track of the race, as read from data/maps/<scene>.json. The centre line is closed and runs
// in driving order; its first point is the finish line, and it is also the bots' waypoint path.
// The road, its tyre barriers and the zones across it are laid along that line.
struct RaceTrack {
    std::string ground = "grass";  // grass, sand, snow or night
    float width = 1.9f;            // of the road
    std::vector<glm::vec2> path;
    int track1 = 0, track2 = 0, track3 = 0;  // the three checkpoints, by point
    std::vector<int> boosts;                 // boost strips, by point
    std::vector<int> tunnels;                // the stretch from point i to point i + 1 runs underground
    std::vector<RaceBridge> bridges;
    std::vector<glm::vec2> tyres;  // tyre stacks standing on their own

    int Next(int point) const { return (point + 1) % static_cast<int>(path.size()); }
    bool IsTunnel(int from) const;
    bool OnDeck(int from) const;  // the stretch from point `from` to the next lies on a bridge
};

struct RaceTrackRead {
    std::optional<RaceTrack> track;
    std::string error;  // "RaceMap3.json: boosts[1]: ..." when the file is refused
};

// Checks a track file's text whole: the first fault refuses it.
RaceTrackRead ParseRaceTrack(std::string_view text, const std::string& file);

// The track of a scene ("RaceMap1" reads maps/RaceMap1.json). A missing or refused file is
// logged and the race is driven on a plain oval instead.
RaceTrack LoadRaceTrack(const std::string& scene);
RaceTrack OvalTrack();

}  // namespace minigames
