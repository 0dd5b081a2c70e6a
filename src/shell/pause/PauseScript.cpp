/*
 * Freezes and silences a play scene, and undoes both on every way out. Start records the mixer
 * levels, PauseGame overrides them, and RestoreSoundAndTime puts them back for resume, menu and
 * restart alike. The restart also deletes stored progress where the mode or the scene calls for
 * it, before the scene loads again.
 */
#include "shell/pause/PauseScript.h"

#include "engine/input/WindowEvents.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "shell/seats/Seats.h"

namespace shell {

engine::Ref<PauseScript> PauseScript::Instance;

namespace {
constexpr int kMenuScene = 1;
}  // namespace

void PauseScript::Awake() {
    Instance = this;
}

void PauseScript::Start() {
    const engine::AudioMixer& mixer = engine::AudioMixer::Main();
    // The levels are read once here and not at each pause. Reading them in PauseGame would, on a
    // second call while paused, record the silence as the level to restore.
    mixer.GetFloat(engine::AudioMixer::kSoundVolume, SoundVolumeFromMixer);
    mixer.GetFloat(engine::AudioMixer::kMusicVolume, MusicVolumeFromMixer);
    // The window's Esc key (or a gamepad's back) opens and closes the panel.
    engine::WindowEvents::Get().AddBackListener(*this, [this] {
        TogglePause();
        return true;
    });
}

void PauseScript::PauseGame() {
    // The panel is optional: without one the clock and the sound still stop.
    if (engine::GameObject* panel = PausePanel.Get()) {
        panel->SetActive(true);
    }
    engine::Time::SetTimeScale(0.0f);
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    mixer.SetFloat(engine::AudioMixer::kSoundVolume, engine::AudioMixer::kSilenceDb);
    mixer.SetFloat(engine::AudioMixer::kMusicVolume, engine::AudioMixer::kSilenceDb);
    paused_ = true;
}

void PauseScript::ResumeGame() {
    if (engine::GameObject* panel = PausePanel.Get()) {
        panel->SetActive(false);
    }
    RestoreSoundAndTime();
}

void PauseScript::MainMenuButton() {
    // Must come before the load: time scale and mixer are not part of the scene, so the next one
    // would start frozen and silent, and its own PauseScript would record the silence as its
    // normal level.
    RestoreSoundAndTime();
    engine::SceneManager::LoadScene(kMenuScene);
}

// Inside a tournament or a board game (by the mode at the press) a restart replays only the round:
// the standings and the board stay. Outside one, a sequence scene drops any stale tournament
// points. The board itself is wiped only by a restart of the board scene.
void PauseScript::RestartButton() {
    RestoreSoundAndTime();
    const int isCups = engine::Settings::GetInt("IsCups");
    // Both conditions are needed: the flag says the scene can belong to a sequence, and the stored
    // mode of 0 says that none is running now.
    if (IsTournament && isCups == 0) {
        for (const std::string& key : TournamentKeys()) {
            engine::Settings::DeleteKey(key);
        }
    }
    // Deleted before the load below, so the board scene finds no saved game when it starts again.
    if (IsBoardScene(engine::SceneManager::ActiveSceneName())) {
        for (const std::string& key : BoardKeys()) {
            engine::Settings::DeleteKey(key);
        }
    }
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneIndex());
}

bool PauseScript::IsBoardScene(std::string_view scene) {
    return scene == "BoardGame" || scene == "BoardGame2";
}

// Goes by the script's own flag and not by the panel's visibility, so it also works without a
// panel.
void PauseScript::TogglePause() {
    if (paused_) {
        ResumeGame();
    } else {
        PauseGame();
    }
}

// Relies on Start having run, since the saved levels are 0 dB until then. The time scale goes back
// to a fixed 1, not to whatever it was before the pause.
void PauseScript::RestoreSoundAndTime() {
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    mixer.SetFloat(engine::AudioMixer::kSoundVolume, SoundVolumeFromMixer);
    mixer.SetFloat(engine::AudioMixer::kMusicVolume, MusicVolumeFromMixer);
    engine::Time::SetTimeScale(1.0f);
    paused_ = false;
}

// The totals of all seats come first, then their last points: "RedPlayerCount" and the other
// seats, then "RedNewCount" and the others.
std::vector<std::string> PauseScript::TournamentKeys() {
    std::vector<std::string> keys;
    for (const char* stem : {"PlayerCount", "NewCount"}) {
        for (std::string_view seat : kSeatColours) {
            keys.push_back(std::string(seat) + stem);
        }
    }
    return keys;
}

// The count adds up as 3 general keys, 12 for each of the 4 seats (5 pawn values and 7 bonus
// slots) and 14 for the hazards: 3 + 48 + 14 = 65. Code that stores a new board value under its
// own key must add that key here, or it survives a restart.
std::vector<std::string> PauseScript::BoardKeys() {
    std::vector<std::string> keys = {"BoardGame", "ChestPos", "NeedCupCount"};
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string pawn(kSeatFigureNames[static_cast<size_t>(seat)]);
        for (const char* stem : {"CupCount", "KeysCount", "PositionxPos", "PositionyPos", "Health"}) {
            keys.push_back(stem + pawn);
        }
        // The slot number goes in the middle of the key, as in "BoardBonus0BonusRed". Slots count
        // from 0, while the hazards below count from 1.
        const std::string bonus = "Bonus" + std::string(kSeatColours[static_cast<size_t>(seat)]);
        for (int slot = 0; slot <= 6; ++slot) {
            keys.push_back("BoardBonus" + std::to_string(slot) + bonus);
        }
    }
    for (const char* suffix : {"", "Trap"}) {
        for (int hazard = 1; hazard <= 7; ++hazard) {
            keys.push_back("BoardHazard" + std::to_string(hazard) + suffix);
        }
    }
    return keys;
}

}  // namespace shell
