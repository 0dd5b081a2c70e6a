/*
 * Draws a crate by weight and records it in Prefab: 1-69 Box, 70-89 TNT, 90-100 Nitro.
 */
#include "minigames/common/BoxSpawner.h"

#include "engine/core/Services.h"

namespace minigames {

engine::Template BoxSpawner::WaveTemplate() {
    const int draw = engine::Random::Range(1, 101);
    Prefab = draw <= kLastBox ? Box : draw <= kLastTnt ? TNT : Nitro;
    return Prefab;
}

}  // namespace minigames
