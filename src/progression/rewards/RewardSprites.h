#pragma once

namespace engine {
class SpriteLibrary;
}

namespace progression {

// The reward screens' drawings: the gift, the wheel and its pointer, the chest, the llama and its
// pieces, the video badge, the tick, the sparkle and the light rays behind a prize.
void RegisterRewardSprites(engine::SpriteLibrary& sprites);

}  // namespace progression
