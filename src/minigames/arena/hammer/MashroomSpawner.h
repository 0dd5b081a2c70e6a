#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

// Pops mushrooms up at free spawn points, one at a time: the first (always plain) 0.2 s after the
// spawner switches on, then a wave every 0.3-1 s for the rest of the scene. A point is taken while
// its mushroom stands and given back when it is struck. A wave that finds every point taken
// spawns nothing but still schedules the next, so mushrooms keep coming all round.
class MashroomSpawner : public engine::Component {
public:
    std::vector<engine::ObjectRef> SpawnPosition;  // known by name: the names are unique
    std::vector<engine::ObjectRef> Points;         // the free ones
    std::string PointName;
    std::string AddName;
    engine::Ref<shell::ObjectPoller> Pool;

    static constexpr const char* kPlainPool = "Item2";
    static constexpr const char* kGoldPool = "Item1";

    void OnEnable() override;

    void FirstSpawn();
    void SpawnWaves();
    // Gives the point named AddName back, unless it is already free.
    void AddPoint();

private:
    // Takes a random free point and stands a mushroom from `pool` on it.
    void SpawnAtRandomPoint(const char* pool);
    bool started_ = false;
};

}  // namespace minigames
