#pragma once

#include <array>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "shell/seats/Seats.h"

namespace engine {
class GameObject;
}

namespace shell {

// The four winner displays of a play scene, built hidden under a canvas and named "PlayerWin",
// "PlayerWin2", "PlayerWin3", "PlayerWin4" in seat order, for the round controller's WinObject.
// Shown, each one swings in its seat's colour with the seat's name and credits the seat's score.
std::array<engine::ObjectRef, kSeats> BuildWinnerDisplays(engine::GameObject* canvas);

// A floating "+N" label that pays 10 to 24 coins as it appears, for games that hand coins out in
// the world; it goes again after two seconds.
engine::Template CoinsAwardTemplate();

}  // namespace shell
