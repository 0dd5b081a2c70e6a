#pragma once

#include "engine/core/Component.h"

namespace shell {

// Counts the parked-car alarms of one visit of the basketball court: the fifth in a game played
// alone unlocks achievement 14.
class AlarmAchieve : public engine::Component {
public:
    static constexpr int kAchievement = 14;
    static constexpr int kAlarms = 5;

    int AlarmCount = 0;

    void Updatealarm();
};

}  // namespace shell
