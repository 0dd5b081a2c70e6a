#pragma once

#include <string>

namespace engine {
class SpriteLibrary;
}

namespace minigames {

inline constexpr int kTankModels = 20;

// The tanks from above (hull and turret per model, the laser turret), their shells, shield and
// wreck, the arena's grounds and blocks, turrets, the bonus plane and box, flags and bases.
void RegisterTankSprites(engine::SpriteLibrary& sprites);
std::string TankHullTop(int model);
std::string TankTurretTop(int model);

}  // namespace minigames
