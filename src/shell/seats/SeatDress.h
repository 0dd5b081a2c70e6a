#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace shell {

class HatsColor;
class HatsController;
class PlayerParticlesEffect;

// Where a figure wears its hat and effect, in the figure's own units.
struct SeatDressDef {
    engine::GameObject* hatParent = nullptr;  // the part the hat turns with; the figure when empty
    glm::vec2 hatPosition{0.0f, 0.3f};        // where the hat's brim sits
    float hatSize = 0.6f;
    int hatOrder = 20;  // above the figure's own drawing
    float effectSize = 1.0f;
    int effectOrder = 5;                         // under the figure
    engine::GameObject* effectParent = nullptr;  // the part the effect rides with; the figure when empty
};

struct SeatDress {
    HatsController* hats = nullptr;
    HatsColor* hatColour = nullptr;
    PlayerParticlesEffect* effect = nullptr;
};

// Dresses the figure of `seat` (0-3) with the hat and the particle effect its seat chose in the
// shop, the hat in the seat's colour. Every game's figures are dressed by this one call.
SeatDress DressSeatFigure(engine::GameObject* figure, int seat, const SeatDressDef& def = {});

}  // namespace shell
