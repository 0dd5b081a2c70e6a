#pragma once

#include <string>

namespace engine {
class SpriteLibrary;
}

namespace shell {

// The hats a seat can wear, numbered from 1 as the shop sells them.
inline constexpr int kHatCount = 47;

// "Hat1" ... "Hat47": each hat as one drawing whose white parts take the seat's colour, its brim
// resting on y = -0.3 so every figure can sit it on its head the same way.
void RegisterHatSprites(engine::SpriteLibrary& sprites);
std::string HatSprite(int number);

}  // namespace shell
