#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace minigames {

// When a spawner places and replaces its items; each kind of spawner is one table of these.
// A delay range with a negative low end means "never".
struct SpawnerRules {
    float firstSpawnDelay = 0.0f;
    int firstSpawnPoints = 0;
    // A wave places an item only while RocketCount is at most this; negative: always.
    int waveCap = -1;
    float preSpawnLow = -1.0f, preSpawnHigh = -1.0f;  // PreSpawn: a wave after this long
    // A handed-back point: after this long a wave, or with addPointPreSpawn a PreSpawn.
    float addPointLow = -1.0f, addPointHigh = -1.0f;
    bool addPointPreSpawn = false;
    // A handed-back weapon item: the same, and the weapon count goes down.
    float addPointRocketDelay = -1.0f;
    bool addPointRocketPreSpawn = false;
    float healthPeriod = 0.0f;  // a health drop this often; 0: none
    float healthDelay = 1.0f;   // after its period
};

// Fills an arena with items at named spawn points and refills it as they go. Every transform
// under SpawnPoints is a point, known by its object name; a placed item holds its point until it
// hands it back (SpawnedItem). The first spawn, the waves and the health drops place items only
// at free points, so a full arena simply waits.
class SpawnPointSpawner : public engine::Component {
public:
    engine::ObjectRef SpawnPoints;
    std::vector<engine::ObjectRef> Points;  // the free points
    std::string PointName;                  // the point being filled
    std::string AddName;                    // the point being handed back
    int FirstSpawnPoints = 0;
    engine::Template Prefab;  // the template chosen last
    int RocketCount = 0;      // weapon items out
    engine::Template Health;
    int HealthCount = 8;
    float HealthTimer = 0.0f;

    explicit SpawnPointSpawner(const SpawnerRules& rules);

    void Awake() override;
    void Update() override;

    void FirstSpawn();
    void SpawnWaves();
    void PreSpawn();
    void AddPoint();
    void AddPointRocket();
    void AddHealth();

    const SpawnerRules& Rules() const { return rules_; }

protected:
    // The template of each first-spawn item and of each wave's item.
    virtual engine::Template FirstTemplate() = 0;
    virtual engine::Template WaveTemplate() = 0;

private:
    // Places `from` at a random free point; none when every point is taken. A weapon item raises
    // RocketCount and lowers it again when it is handed back.
    engine::GameObject* SpawnAtRandomPoint(const engine::Template& from, bool weapon);
    void TakeBackPoint();
    void Schedule(void (SpawnPointSpawner::*step)(), float low, float high);
    bool CountsWeapons() const { return rules_.waveCap >= 0; }

    SpawnerRules rules_;
};

}  // namespace minigames
