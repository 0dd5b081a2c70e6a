#pragma once

#include <string>

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The race's drawings: the 18 cars from above (facing +x, white parts take the seat colour), the
// road pieces, kerbs, tyres, the finish line, boost strips, tunnel mouths, bridge rails, the
// grounds and the explosion.
void RegisterRaceSprites(engine::SpriteLibrary& sprites);

// "RaceCar1" ... "RaceCar18".
std::string RaceCarSprite(int number);

}  // namespace minigames
