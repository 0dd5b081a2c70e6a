#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace minigames {

class TankPlayer;

// How a bot works its one button towards a goal: it plans a way round the walls on the arena's
// grid, turns in place until it faces the next corner of that way, then drives; a tank it has in
// sight it turns to and fires at. Used where the turn-and-drive bot alone would wander for ever:
// capture the flag, and a last-standing round that has gone quiet. Every bot dodges shells.
class TankBotPilot {
public:
    // One frame of driving at `goal`.
    void Steer(TankPlayer& tank, glm::vec2 goal, float dt);
    // One frame of taking aim at `target`, firing when the gun is on it. False when the target is
    // out of sight (a wall between, or too far), and then nothing was done.
    bool Attack(TankPlayer& tank, const TankPlayer& target, float dt);
    // One frame of waiting for a tank to appear at `point`: turned to it and holding still, so the
    // first shell leaves the moment it is back. False when `point` is out of sight.
    bool Cover(TankPlayer& tank, glm::vec2 point, float dt);
    // A shell about to hit the tank: it drives out of the line of fire when it faces away from the
    // line, else it turns. False when nothing is coming, and then nothing was done.
    static bool Dodge(TankPlayer& tank);
    // The nearest enemy tank in sight of `tank`, or none.
    static const TankPlayer* EnemyInSight(const TankPlayer& tank);
    // The nearest enemy tank in the arena, or none.
    static const TankPlayer* NearestEnemy(const TankPlayer& tank);

private:
    void Face(TankPlayer& tank, glm::vec2 point, float within);
    void Unstick(TankPlayer& tank, float dt);
    void CutCorners(glm::vec2 at);

    std::vector<glm::vec2> way_;
    glm::vec2 wayGoal_{0.0f};
    float replanIn_ = 0.0f;
    float cooldown_ = 0.0f;
    glm::vec2 lastAt_{0.0f};
    float stuckFor_ = 0.0f;
    float backOff_ = 0.0f;
};

}  // namespace minigames
