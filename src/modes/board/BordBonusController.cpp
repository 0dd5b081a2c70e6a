#include "modes/board/BordBonusController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace modes {

void BordBonusController::Awake() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // A damaged store cannot hand out negative bonuses.
        BonusCount[static_cast<size_t>(slot)] = std::max(engine::Settings::GetInt(KeyOf(slot)), 0);
    }
}

int BordBonusController::AddBonus() {
    const int slot = engine::Random::Range(0, kSlots);
    ++BonusCount[static_cast<size_t>(slot)];
    Store(slot);
    return slot;
}

int BordBonusController::Total() const {
    return std::accumulate(BonusCount.begin(), BonusCount.end(), 0);
}

std::string BordBonusController::KeyOf(int slot) const {
    return "BoardBonus" + std::to_string(slot) + GetGameObject().Name();
}

void BordBonusController::Store(int slot) {
    engine::Settings::SetInt(KeyOf(slot), BonusCount[static_cast<size_t>(slot)]);
}

}  // namespace modes
