#include "modes/tournament/BigTournament.h"

#include "engine/core/Services.h"

namespace modes {

void BigTournament::FixedUpdate() {
    BigGamesCount = engine::Settings::GetInt("BigGamesCount");
    if (!IsValidCount(BigGamesCount) || GameCount != BigGamesCount || IsEnd) {
        return;
    }
    Invoke(&GamePicker::StartGame, kStartDelay);
    for (int game = 1; game < BigGamesCount; ++game) {
        engine::Settings::SetString("Level" + std::to_string(game + 1) + "name",
                                    Levelname[static_cast<size_t>(game)]);
    }
    engine::Settings::SetInt("IsBigTournament", 1);
    engine::Settings::SetInt("IsCups", 1);
    IsEnd = true;
}

}  // namespace modes
