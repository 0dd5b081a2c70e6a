/*
 * Makes a seat's bare figure and, as a separate step, adds the component that colours the figure's
 * sprites from the same seat's settings key.
 */
#include "shell/seats/SeatFigure.h"

#include <string>

#include "engine/core/GameObject.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"

namespace shell {

engine::GameObject* MakeSeatFigure(int seat, int layer) {
    // The seat indexes the name table unchecked, so it must be 0-3; seat 2 gives "PlayerGreen".
    engine::GameObject* figure =
        engine::GameObject::Create(std::string(kSeatFigureNames[static_cast<size_t>(seat)]));
    figure->SetTag("Player");
    figure->SetLayer(layer);
    return figure;
}

PlayerColorCheck* DressInSeatColour(engine::GameObject& figure, int seat,
                                    std::vector<engine::Ref<engine::SpriteRenderer>> sprites) {
    auto* colour = figure.AddComponent<PlayerColorCheck>();
    colour->SR = std::move(sprites);
    colour->PlayerKey = SeatKey("Color", seat);
    colour->BlackColorCheck = true;
    return colour;
}

}  // namespace shell
