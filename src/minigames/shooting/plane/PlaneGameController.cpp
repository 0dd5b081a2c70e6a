/*
 * Turns a team tag into a seat number and passes the round's permission to move on to a seat's
 * plane.
 */
#include "minigames/shooting/plane/PlaneGameController.h"

#include "engine/core/GameObject.h"
#include "minigames/shooting/plane/PlaneGamePlayer.h"

namespace minigames {

int PlaneGameController::SeatOfTeam(std::string_view tag) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // The length test leaves room for the colour and "Team" only, so "RedTeam" gives 0 but
        // "RedOldTeam" falls through to -1.
        if (tag.size() == shell::kSeatColours[seat].size() + 4 &&
            tag.starts_with(shell::kSeatColours[seat]) && tag.ends_with("Team")) {
            return seat;
        }
    }
    return -1;
}

void PlaneGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* plane = figure.GetComponent<PlaneGamePlayer>()) {
        plane->IsMove = moving;
    }
}

}  // namespace minigames
