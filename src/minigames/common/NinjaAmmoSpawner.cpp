/*
 * Chooses what the base spawner places: a shuriken pack first, then a weighted draw for each wave,
 * with the choice kept in Prefab.
 */
#include "minigames/common/NinjaAmmoSpawner.h"

#include "engine/core/Services.h"

namespace minigames {

engine::Template NinjaAmmoSpawner::FirstTemplate() {
    Prefab = Shuriken;
    return Shuriken;
}

engine::Template NinjaAmmoSpawner::WaveTemplate() {
    // The upper bound is exclusive, so draws 1-8 of 1-10 give a shuriken.
    if (engine::Random::Range(1, 11) <= kLastShuriken) {
        Prefab = Shuriken;
    } else if (NinjaGamePrefab.size() >= 2) {
        Prefab = NinjaGamePrefab[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(NinjaGamePrefab.size())))];
    } else if (NinjaGamePrefab.size() == 1) {
        Prefab = NinjaGamePrefab.front();
    }
    // With no further items listed, a draw of 9 or 10 repeats the previous choice.
    return Prefab;
}

}  // namespace minigames
