#include "minigames/vehicle/tanks/TankBotPilot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/vehicle/tanks/BooletScript.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

glm::vec2 At(const TankPlayer& tank) {
    return glm::vec2(tank.GetTransform().Position());
}

// Degrees from the tank's heading to the point, anticlockwise positive.
float TurnTo(const TankPlayer& tank, glm::vec2 point) {
    const glm::vec2 to = point - At(tank);
    const glm::vec2 ahead = glm::vec2(tank.GetTransform().Right());
    return glm::degrees(std::atan2(ahead.x * to.y - ahead.y * to.x, glm::dot(ahead, to)));
}

bool IsEnemy(const TankPlayer& tank, const TankPlayer& other) {
    if (&other == &tank || other.IsDeath || !other.GetGameObject().ActiveInHierarchy()) {
        return false;
    }
    return !tank.IsFlagGame || other.TeamID != tank.TeamID;
}

template <class Visit>
void ForEachEnemy(const TankPlayer& tank, Visit visit) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (const TankPlayer* other = tank.SeatTank(seat); other != nullptr && IsEnemy(tank, *other)) {
            visit(*other);
        }
    }
}

bool InSight(const TankPlayer& tank, const TankPlayer& other) {
    const glm::vec2 to = At(other) - At(tank);
    const float distance = glm::length(to);
    if (distance > kTanks.botSightRange || distance < 0.01f) {
        return false;
    }
    // As wide as a shell's flight with room to spare: a ray alone sees past a wall corner that the
    // shell, fired from the muzzle, clips.
    const engine::RaycastHit2D hit = engine::Physics2D::CircleCast(At(tank), kTanks.botSightWidth,
                                                                   to / distance, distance, tank.layerMask);
    return hit && &hit.collider->GetGameObject() == &other.GetGameObject();
}

}  // namespace

bool TankBotPilot::Dodge(TankPlayer& tank) {
    const glm::vec2 at = At(tank);
    uint32_t shots = 1u;  // turrets' shots are on the default layer, seats' on their tank's
    for (const int layer : kTankLayers) {
        shots |= 1u << layer;
    }
    shots &= ~(1u << tank.GetGameObject().Layer());
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(at, kTanks.botDodgeLookout, shots)) {
        // Every shell flies on a trigger; a tank's hull is solid and is passed over at once.
        if (!collider->IsTrigger()) {
            continue;
        }
        engine::GameObject& object = collider->GetGameObject();
        const auto* shell = object.GetComponent<BooletScript>();
        const auto* body = object.GetComponent<engine::Rigidbody2D>();
        if (shell == nullptr || body == nullptr || (tank.IsFlagGame && shell->BulletTeamId == tank.TeamID)) {
            continue;
        }
        const glm::vec2 velocity = body->Velocity();
        const float speed2 = glm::dot(velocity, velocity);
        if (speed2 < 0.01f) {
            continue;
        }
        const glm::vec2 to = at - glm::vec2(object.GetTransform().Position());
        const float arrives = glm::dot(to, velocity) / speed2;
        const glm::vec2 miss = to - velocity * arrives;
        if (arrives <= 0.0f || arrives > kTanks.botDodgeWithin || glm::length(miss) > kTanks.botDodgeMiss) {
            continue;
        }
        // Out of the line the way the tank already faces, or turn until it faces away from it.
        const glm::vec2 ahead = glm::vec2(tank.GetTransform().Right());
        const glm::vec2 away = glm::length(miss) > 0.05f ? miss : glm::vec2(-velocity.y, velocity.x);
        const float across = glm::dot(ahead, glm::normalize(away));
        if (across > kTanks.botDodgeAcross) {
            tank.IsRotation = false;
        } else {
            tank.IsRotation = true;
            tank.PressTimer = 0.0f;
        }
        return true;
    }
    return false;
}

const TankPlayer* TankBotPilot::EnemyInSight(const TankPlayer& tank) {
    const TankPlayer* nearest = nullptr;
    float best = 0.0f;
    ForEachEnemy(tank, [&](const TankPlayer& other) {
        const float distance = glm::length(At(other) - At(tank));
        if ((nearest == nullptr || distance < best) && InSight(tank, other)) {
            nearest = &other;
            best = distance;
        }
    });
    return nearest;
}

const TankPlayer* TankBotPilot::NearestEnemy(const TankPlayer& tank) {
    const TankPlayer* nearest = nullptr;
    float best = 0.0f;
    ForEachEnemy(tank, [&](const TankPlayer& other) {
        const float distance = glm::length(At(other) - At(tank));
        if (nearest == nullptr || distance < best) {
            nearest = &other;
            best = distance;
        }
    });
    return nearest;
}

void TankBotPilot::Face(TankPlayer& tank, glm::vec2 point, float within) {
    const float error = TurnTo(tank, point);
    if (std::abs(error) <= within) {
        tank.IsRotation = false;
        return;
    }
    // Released, the button turns the tank; the bot picks the nearer way round.
    tank.IsRotation = true;
    tank.PressTimer = 0.0f;
    tank.RandomSpeed = error > 0.0f ? 1 : 2;
    tank.curSpeed = error > 0.0f ? kTanks.turnSpeed : -kTanks.turnSpeed;
}

void TankBotPilot::Unstick(TankPlayer& tank, float dt) {
    // Driving without getting anywhere (a tank or a corner in the way): turn away a moment.
    const glm::vec2 at = At(tank);
    const bool driving = !tank.IsRotation && tank.PressTimer > kTanks.driveAfter * 2.0f;
    if (driving && glm::length(at - lastAt_) < kTanks.driveSpeed * dt * 0.3f) {
        stuckFor_ += dt;
    } else {
        stuckFor_ = 0.0f;
    }
    lastAt_ = at;
    if (stuckFor_ > kTanks.botStuckAfter) {
        stuckFor_ = 0.0f;
        backOff_ = kTanks.botBackOff;
        way_.clear();
    }
}

void TankBotPilot::CutCorners(glm::vec2 at) {
    // The grid's way turns at every cell corner, in steps of 45 degrees, and each turn is a stop; a
    // player aims past the corners at the furthest one the hull clears. Only while the tank turns:
    // driving, it cannot change its heading anyway.
    const size_t look = std::min(way_.size(), static_cast<size_t>(kTanks.botShortcutLook));
    for (size_t i = look; i-- > 1;) {
        const glm::vec2 to = way_[i] - at;
        const float distance = glm::length(to);
        if (distance < 0.01f || !engine::Physics2D::CircleCast(at, kTanks.botShortcutWidth, to / distance,
                                                               distance, 1u << kTankWallLayer)) {
            way_.erase(way_.begin(), way_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void TankBotPilot::Steer(TankPlayer& tank, glm::vec2 goal, float dt) {
    cooldown_ -= dt;
    Unstick(tank, dt);
    if (backOff_ > 0.0f) {
        backOff_ -= dt;
        tank.IsRotation = true;
        tank.PressTimer = 0.0f;
        return;
    }
    const glm::vec2 at = At(tank);
    replanIn_ -= dt;
    if (replanIn_ <= 0.0f || glm::length(goal - wayGoal_) > kTanks.botReplanMoved) {
        way_.clear();
        if (engine::GridGraph* grid = engine::GridGraph::Active()) {
            way_ = grid->FindPath(at, goal);
        }
        wayGoal_ = goal;
        replanIn_ = kTanks.botReplanEvery;
    }
    while (!way_.empty() && glm::length(way_.front() - at) < kTanks.botCornerReached) {
        way_.erase(way_.begin());
    }
    if (tank.IsRotation) {
        CutCorners(at);
    }
    const glm::vec2 next = way_.empty() ? goal : way_.front();
    if (glm::length(next - at) < kTanks.botCornerReached) {
        // There: wait turning in place, looking round.
        tank.IsRotation = true;
        tank.PressTimer = 0.0f;
        return;
    }
    // Under way, it keeps going while its straight course still passes the corner within reach: a
    // stop to mend a few degrees costs a turn and the moment before the tracks move again.
    const glm::vec2 to = next - at;
    const glm::vec2 ahead = glm::vec2(tank.GetTransform().Right());
    if (!tank.IsRotation && glm::dot(ahead, to) > 0.0f &&
        std::abs(ahead.x * to.y - ahead.y * to.x) < kTanks.botCornerReached) {
        return;
    }
    Face(tank, next, kTanks.botHeadingSlack);
}

bool TankBotPilot::Cover(TankPlayer& tank, glm::vec2 point, float dt) {
    const glm::vec2 to = point - At(tank);
    const float distance = glm::length(to);
    if (distance > kTanks.botSightRange || distance < 0.01f ||
        engine::Physics2D::CircleCast(At(tank), kTanks.botSightWidth, to / distance, distance,
                                      1u << kTankWallLayer)) {
        return false;
    }
    cooldown_ -= dt;
    Face(tank, point, kTanks.botAimSlack);
    tank.PressTimer = 0.0f;
    return true;
}

bool TankBotPilot::Attack(TankPlayer& tank, const TankPlayer& target, float dt) {
    if (!InSight(tank, target)) {
        return false;
    }
    cooldown_ -= dt;
    // Aimed closely enough that the shell meets the hull, however far the target is.
    const float distance = glm::length(At(target) - At(tank));
    const float slack = std::max(kTanks.botAimSlack, glm::degrees(std::atan2(kTanks.botAimMiss, distance)));
    Face(tank, At(target), slack);
    if (tank.IsRotation) {
        return true;
    }
    // On target: a short press holds the tank still while it fires.
    tank.PressTimer = 0.0f;
    if (cooldown_ <= 0.0f) {
        tank.IsShoot = true;
        tank.AiButtonClick();
        cooldown_ = kTanks.botFireEvery;
    }
    return true;
}

}  // namespace minigames
