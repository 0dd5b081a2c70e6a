/*
 * Turns the first colour flag found set, in the order red, blue, green, yellow, into a figure
 * name.
 */
#include "minigames/arena/hammer/PlayerName.h"

namespace minigames {

void PlayerName::Awake() {
    if (IsRed) {
        WispinName = "PlayerRed";
    } else if (IsBlue) {
        WispinName = "PlayerBlue";
    } else if (IsGreen) {
        WispinName = "PlayerGreen";
    } else if (IsYellow) {
        WispinName = "PlayerYellow";
    }
}

}  // namespace minigames
