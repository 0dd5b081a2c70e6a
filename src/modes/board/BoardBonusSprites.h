#pragma once

namespace engine {
class SpriteLibrary;
}

namespace modes {

// The bonus drawings: the seven bag pictures ("BoardBonus0" ... "BoardBonus6"), the launcher, the
// rocket and its rider, the bomb car, the plane and its bombs, the cross-hair, the teleport
// marker and portal, the shield bubble, smoke and the scorch mark.
void RegisterBoardBonusSprites(engine::SpriteLibrary& sprites);

}  // namespace modes
