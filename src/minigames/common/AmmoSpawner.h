#pragma once

#include "minigames/common/SpawnPointSpawner.h"

namespace minigames {

// The rocket game's pickups: four rockets 1.5 s after the start, a new one after a rocket is
// taken or expires while three or fewer are out, and every 25 s a drop of health packs.
inline constexpr SpawnerRules kAmmoSpawnerRules{.firstSpawnDelay = 1.5f,
                                                .firstSpawnPoints = 4,
                                                .waveCap = 3,
                                                .preSpawnLow = 3.3f,
                                                .preSpawnHigh = 5.7f,
                                                .addPointLow = 2.0f,
                                                .addPointHigh = 2.0f,
                                                .addPointRocketDelay = 2.0f,
                                                .healthPeriod = 25.0f};

class AmmoSpawner : public SpawnPointSpawner {
public:
    engine::Template Rocket;

    AmmoSpawner() : SpawnPointSpawner(kAmmoSpawnerRules) {}

protected:
    engine::Template FirstTemplate() override;
    engine::Template WaveTemplate() override;
};

}  // namespace minigames
