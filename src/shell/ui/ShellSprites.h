#pragma once

namespace engine {
class SpriteLibrary;
}

namespace shell {

// The drawings of the shell's screens: ticks, icons, the logo's confetti.
void RegisterShellSprites(engine::SpriteLibrary& sprites);

}  // namespace shell
