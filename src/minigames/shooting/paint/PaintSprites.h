#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The paint range's drawings: the guns, the balls, the splashes, the targets and the range.
void RegisterPaintSprites(engine::SpriteLibrary& sprites);

// The splash drawings a splash picks from.
inline constexpr const char* kPaintSplashSprites[] = {"PaintSplash1", "PaintSplash2", "PaintSplash3"};

}  // namespace minigames
