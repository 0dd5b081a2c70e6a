#pragma once

#include <string>

namespace engine {
class SpriteLibrary;
}

namespace progression {

inline constexpr int kCarCount = 18;
inline constexpr int kTankCount = 20;

// "Car1" ... "Car18" from the side; "TankHull1" ... with "TankTurret1" ..., and "Tank1" ... as
// the two together. White parts take the seat colour; wheels, glass and tracks keep theirs.
void RegisterVehicleSprites(engine::SpriteLibrary& sprites);
std::string CarSprite(int number);
std::string TankSprite(int number);
std::string TankHullSprite(int number);
std::string TankTurretSprite(int number);

}  // namespace progression
