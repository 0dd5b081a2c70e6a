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
    if (left_) {
        return;
    }
    left_ = true;
    CancelInvoke();
    engine::SceneManager::LoadScene(kStandingsScene);
}

}  // namespace shell
