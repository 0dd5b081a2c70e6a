#pragma once

namespace engine {
class SpriteLibrary;
}

namespace modes {

// The standings' drawings: the seat figure's body, arms, feet, mouths, tear and crown, the plus
// badge and the firework burst. Parts drawn white take the seat colour.
void RegisterStandingsSprites(engine::SpriteLibrary& sprites);

}  // namespace modes
