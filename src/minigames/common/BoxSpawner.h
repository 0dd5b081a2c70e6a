#pragma once

#include "minigames/common/SpawnPointSpawner.h"

namespace minigames {

// The rocket game's crates: every point filled 0.2 s after the start, and a broken crate's point
// refilled 3.5-6.5 s later. Of a hundred crates about 69 are plain boxes, 20 TNT and 11 nitro.
inline constexpr SpawnerRules kBoxSpawnerRules{
    .firstSpawnDelay = 0.2f, .firstSpawnPoints = 9, .addPointLow = 3.5f, .addPointHigh = 6.5f};

class BoxSpawner : public SpawnPointSpawner {
public:
    engine::Template Box;
    engine::Template TNT;
    engine::Template Nitro;

    static constexpr int kLastBox = 69;  // of a draw 1..100
    static constexpr int kLastTnt = 89;

    BoxSpawner() : SpawnPointSpawner(kBoxSpawnerRules) {}

protected:
    engine::Template FirstTemplate() override { return WaveTemplate(); }
    engine::Template WaveTemplate() override;
};

}  // namespace minigames
