#include "minigames/vehicle/bumper/BumperBall.h"

#include <array>
#include <string_view>

namespace minigames {

int SeatOfGoalTag(const std::string& tag) {
    static constexpr std::array<std::string_view, 4> kGoals = {"RedTeam", "BlueTeam", "GreenTeam",
                                                               "YellowTeam"};
    for (size_t seat = 0; seat < kGoals.size(); ++seat) {
        if (tag == kGoals[seat]) {
            return static_cast<int>(seat);
        }
    }
    return -1;
}

glm::vec2 Bounced(glm::vec2 before, glm::vec2 after, const engine::Collision2D& collision) {
    const float speed = glm::length(before);
    // The solver has already bounced the ball off the surface: keep its way out at the speed
    // it came in with (the bounce loses nothing).
    if (glm::dot(before - after, before - after) > 1e-4f && glm::length(after) > 1e-3f) {
        return glm::normalize(after) * speed;
    }
    if (collision.contacts.empty()) {
        return before;
    }
    const glm::vec2 normal = collision.contacts.front().normal;
    if (glm::dot(normal, normal) < 1e-6f) {
        return before;
    }
    return glm::reflect(before, glm::normalize(normal));
}

}  // namespace minigames
