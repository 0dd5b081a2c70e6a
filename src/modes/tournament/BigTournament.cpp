#include "modes/tournament/BigTournament.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "modes/tournament/PickedGames.h"

namespace modes {

void BigTournament::FixedUpdate() {
    BigGamesCount = engine::Settings::GetInt("BigGamesCount");
    if (!IsValidCount(BigGamesCount) || GameCount != BigGamesCount || IsEnd) {
        return;
    }
    Invoke(&BigTournament::StartGame, kStartDelay);
    for (int game = 1; game < BigGamesCount; ++game) {
        engine::Settings::SetString("Level" + std::to_string(game + 1) + "name",
                                    Levelname[static_cast<size_t>(game)]);
    }
    engine::Settings::SetInt("IsBigTournament", 1);
    engine::Settings::SetInt("IsCups", 1);
    IsEnd = true;
}

void BigTournament::Update() {
    ShowPickedGames(Levelname, GameCount, IsValidCount(BigGamesCount) ? BigGamesCount : 0, Slots, CountText);
}

bool BigTournament::CanPick() const {
    return IsValidCount(BigGamesCount) && GameCount < BigGamesCount && !IsEnd;
}

void BigTournament::Pick(const std::string& levelName) {
    if (!CanPick()) {
        return;
    }
    ++GameCount;
    PlaySound();
    Levelname[static_cast<size_t>(GameCount - 1)] = levelName;
}

void BigTournament::PlaySound() {
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
}

void BigTournament::ClearLevels() {
    if (!CanPick()) {
        return;
    }
    if (Source.IsValid() && ButtonSoundBack) {
        Source->PlayOneShot(ButtonSoundBack);
    }
    GameCount = 0;
}

void BigTournament::StartGame() {
    engine::SceneManager::LoadScene(Levelname[0]);
}

}  // namespace modes
