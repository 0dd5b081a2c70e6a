#include "modes/tournament/VsTournamentScript.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "modes/tournament/PickedGames.h"

namespace modes {

void VsTournamentScript::FixedUpdate() {
    if (GameCount != kGames || IsEnd) {
        return;
    }
    Invoke(&VsTournamentScript::StartGame, kStartDelay);
    engine::Settings::SetString("Level2name", Levelname[1]);
    engine::Settings::SetString("Level3name", Levelname[2]);
    IsEnd = true;
}

void VsTournamentScript::Update() {
    ShowPickedGames(Levelname, GameCount, kGames, Slots, CountText);
}

bool VsTournamentScript::CanPick() const {
    return GameCount < kGames && !IsEnd;
}

void VsTournamentScript::Pick(const std::string& levelName) {
    if (!CanPick()) {
        return;
    }
    ++GameCount;
    PlaySound();
    Levelname[static_cast<size_t>(GameCount - 1)] = levelName;
}

void VsTournamentScript::PlaySound() {
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
}

void VsTournamentScript::ClearLevels() {
    if (!CanPick()) {
        return;
    }
    if (Source.IsValid() && ButtonSoundBack) {
        Source->PlayOneShot(ButtonSoundBack);
    }
    GameCount = 0;
}

void VsTournamentScript::StartGame() {
    engine::SceneManager::LoadScene(Levelname[0]);
}

}  // namespace modes
