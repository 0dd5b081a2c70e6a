#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"
#include "engine/render/TrailRenderer.h"
#include "minigames/arena/soccer/SoccerTuning.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/round/TeamScoreRound.h"

namespace minigames {

// Soccer: two teams, Red with Yellow against Blue with Green, on a pitch with a goal and a
// goalkeeper bot at each end; a team round of 90 s. Hold the stick to dribble, let go to kick.
// Running into the ball's carrier tackles: a bot always steals, a person who has moved steals in
// 69 of 99 tries and otherwise knocks the ball loose. A goal freezes play; 2.5 s later everybody is
// back on the kick-off spots with a new ball, and the whistle at 2.7 s restarts play. The first
// team to 3 goals wins at once; otherwise the team ahead at the end, or a draw. A person playing
// alone whose team scores in the last 5 s earns achievement 17. The numbers are in SoccerTuning.h.
class SoccerGameController : public shell::TeamScoreRound {
public:
    bool IsLevel2 = false;
    std::array<engine::ObjectRef, 2> GoalAnimation;
    engine::AudioClipPtr GoalSound;
    engine::AudioClipPtr ReferiSound;
    engine::Template BallPrefab;
    glm::vec3 BallTransform{0.0f};
    std::vector<glm::vec3> Gametransform;  // kick-off spots, entry i for entry i of ActivePlayers
    std::vector<engine::Ref<shell::PlayerParticlesEffect>> PlayerParticlesEffect;
    std::vector<engine::Ref<engine::TrailRenderer>> Trails;

    static constexpr int kAchievement = 17;

    SoccerGameController() { time = kSoccer.roundLength; }

    // The free ball entered the blue team's goal (RedGoal) or the red team's (BlueGoal).
    void RedGoal();
    void BlueGoal();

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    // The round's own banner takes the place of a "GOAL!" still showing.
    void OnGameOver() override;

private:
    void Goal(int team);
    engine::GameObject* PlaceBall();
    engine::Routine Referi();
    engine::Routine SetTransform();
};

}  // namespace minigames
