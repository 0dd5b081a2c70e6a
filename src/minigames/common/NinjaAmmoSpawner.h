#pragma once

#include <vector>

#include "minigames/common/SpawnPointSpawner.h"

namespace minigames {

// The ninja game's weapons: one item at a time, a shuriken pack 1.5 s after the scene loads and
// another 7.5-12 s after the last one went (one in five a further item instead), and every 30 s
// a drop of health packs.
inline constexpr SpawnerRules kNinjaAmmoSpawnerRules{.firstSpawnDelay = 1.5f,
                                                     .firstSpawnPoints = 1,
                                                     .waveCap = 0,
                                                     .preSpawnLow = 7.5f,
                                                     .preSpawnHigh = 12.0f,
                                                     .addPointLow = 2.0f,
                                                     .addPointHigh = 2.0f,
                                                     .addPointPreSpawn = true,
                                                     .addPointRocketDelay = 1.0f,
                                                     .addPointRocketPreSpawn = true,
                                                     .healthPeriod = 30.0f};

class NinjaAmmoSpawner : public SpawnPointSpawner {
public:
    engine::Template Shuriken;
    std::vector<engine::Template> NinjaGamePrefab;

    static constexpr int kLastShuriken = 8;  // of a draw 1..10

    NinjaAmmoSpawner() : SpawnPointSpawner(kNinjaAmmoSpawnerRules) {}

protected:
    engine::Template FirstTemplate() override;
    engine::Template WaveTemplate() override;
};

}  // namespace minigames
