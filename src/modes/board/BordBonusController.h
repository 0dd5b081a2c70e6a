#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace modes {

// A seat's bag of board bonuses: how many of each of the seven it holds, stored at every change
// under "BoardBonus" + slot + its object name ("BonusRed" ...), so the bag survives the mini-games.
class BordBonusController : public engine::Component {
public:
    static constexpr int kSlots =
        7;  // 0 launcher, 1 health, 2 shield, 3 bomb car, 4 teleport, 5 air bomb, 6 rocket

    std::array<int, kSlots> BonusCount{};

    void Awake() override;

    // One random bonus into the bag; returns its slot.
    int AddBonus();
    // The bonus of a first or second place after a mini-game: one random bonus.
    int AddWinBonus() { return AddBonus(); }
    int Total() const;

    std::string KeyOf(int slot) const;

private:
    void Store(int slot);
};

}  // namespace modes
