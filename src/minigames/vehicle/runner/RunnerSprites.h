#pragma once

#include <string>

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The gravity run's drawings: the runner, the course's pieces and four backdrops.
void RegisterRunnerSprites(engine::SpriteLibrary& sprites);

// The width of one backdrop tile, in world units.
inline constexpr float kBackdropTile = 20.0f;

// The drawing of a theme's sky, or of its backdrop layer 0 (farthest) to 2 (nearest).
std::string BackdropSprite(const std::string& theme, int layer);
std::string SkySprite(const std::string& theme);

}  // namespace minigames
