/*
 * Carries a sequence past a round that cannot be played. Awake clears every seat's last points, so
 * the next scene cannot count those of an earlier round again, and Start sets the timer for GoOn.
 */
#include "shell/placeholder/TournamentHandOn.h"

#include <string>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "shell/seats/Seats.h"

namespace shell {

void TournamentHandOn::Awake() {
    for (std::string_view colour : kSeatColours) {
        engine::Settings::SetInt(std::string(colour) + "NewCount", 0);
    }
}

void TournamentHandOn::Start() {
    Invoke(&TournamentHandOn::GoOn, Delay);
}

void TournamentHandOn::GoOn() {
    // Both the timer and the continue button lead here; the flag lets only the first of them load
    // a scene.
    if (left_) {
        return;
    }
    left_ = true;
    CancelInvoke();
    // Mode 2 returns to whichever board the stored map selects; the other modes go to the
    // standings.
    if (engine::Settings::GetInt("IsCups") == 2) {
        engine::SceneManager::LoadScene(engine::Settings::GetInt("AdventureMap") == 2 ? "BoardGame2"
                                                                                      : "BoardGame");
        return;
    }
    engine::SceneManager::LoadScene(kStandingsScene);
}

}  // namespace shell
