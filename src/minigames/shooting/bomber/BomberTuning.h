#pragma once

namespace minigames {

// Every number that tunes the bomber round, in one place.
struct BomberTuning {
    // The waves.
    float startWait = 1.0f;  // from the start of play to the first group
    float spawnWait = 3.0f;  // the first group's timing; every group takes 0.15 s off it
    float spawnStep = 0.15f;
    float removeAfter = 0.5f;  // a group goes this long after its explosions
    float waveWait = 0.4f;     // and the next one follows this much later still
    float warningBefore = 1.0f;
    float loopAfter = 0.4f;        // the cells' warning settles into its pulse
    float explosionSpread = 0.2f;  // a group's cells go off within this of each other
    float warningVolume = 0.02f;
    float explosionVolume = 0.17f;
    float blastLife = 0.45f;  // how long a blast stays deadly
    // The figures.
    float moveSpeed = 3.2f;  // a person's walk at full stick
    float botForce = 5.0f;   // a bot's push each physics step
    float botWakeDelay = 0.6f;
    float stepEvery = 0.25f;
    float turnRate = 10.0f;
    float shake = 0.25f;
    // The floor: a grid of tiles.
    int columns = 7;
    int rows = 5;
    float tile = 1.8f;
    float blastSize = 1.62f;  // a little under a tile, so the tile beside a blast is safe
};

inline constexpr BomberTuning kBomber{};

}  // namespace minigames
