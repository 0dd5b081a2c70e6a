#pragma once

#include <string_view>

namespace shell {

// What a card of the achievements screen shows besides its texts: the coins it pays and, for an
// achievement with steps, the counter it follows and the count that completes it.
struct AchievementCard {
    int reward;
    std::string_view counter;  // empty: the card has no steps
    int target;
};

// Card `number` (1-42).
const AchievementCard& AchievementCardOf(int number);

}  // namespace shell
