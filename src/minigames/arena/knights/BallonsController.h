#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "minigames/arena/knights/KnightsTuning.h"

namespace minigames {

class BallonScript;

// The balloon spawner of the knights arena: twelve balloons, three of each seat colour, released
// when the round starts; a rainbow bonus balloon from time to time whose taker turns every balloon
// into their colour for 4 s, after which the balloons blink back.
class BallonsController : public engine::Component {
public:
    std::vector<glm::vec3> SpawnPos;
    std::vector<engine::Ref<BallonScript>> Ballons;
    bool IsMove = false;
    float BonusWait = 0.0f;
    float NeetTime = kKnights.firstBonusWait;
    bool IsSpawnBonus = false;
    int PlayerNum = 0;
    engine::ObjectRef RespawnObject;
    bool IsBonus = false;
    float BonusTimer = 0.0f;
    engine::RoutineHandle co;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::AudioSource> TimerSource;
    std::vector<engine::AudioClipPtr> SpawnSound;
    engine::AudioClipPtr Bonussound;
    engine::AudioClipPtr TimerSound;

    void Update() override;

    void SpawnerActivation();
    void SpawnerDeactivation();
    void SpawnBalloons();
    void SetBonus();
    void FirstSpawn();
    void SpawnBonus();

    glm::vec3 SpawnPosition() const;

private:
    void PlaySpawnSound();
    engine::Routine ResetColor();
};

}  // namespace minigames
