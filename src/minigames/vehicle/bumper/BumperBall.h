#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collision2D.h"

namespace minigames {

// The layers of the bumper arena: a ball just launched passes the other balls for a moment, so
// balls launched from neighbouring points never knock each other back at once.
inline constexpr int kBumperArenaLayer = 8;
inline constexpr int kBumperNewBallLayer = 9;
inline constexpr int kBumperBallLayer = 10;

// The seat whose goal a trigger tag names ("RedTeam" is 0), or -1 for any other tag.
int SeatOfGoalTag(const std::string& tag);

// A bounce that keeps the speed: the way out the solver gave the ball (`after`) at the speed it had
// before the contact, or, where the solver left it as it was, `before` mirrored on the contact.
glm::vec2 Bounced(glm::vec2 before, glm::vec2 after, const engine::Collision2D& collision);

}  // namespace minigames
