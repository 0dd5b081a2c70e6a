#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace modes {

// The big-tournament picker of the menu: the players pick "BigGamesCount" games (5, 7 or 9), one
// per press of a game button. Once the last is picked it stores the scenes from the second on
// under "Level2name" ..., marks a big tournament ("IsBigTournament" = 1, "IsCups" = 1) and loads
// the first game a tenth of a second later.
class BigTournament : public engine::Component {
public:
    static constexpr int kMaxGames = 9;
    static constexpr float kStartDelay = 0.1f;

    int GameCount = 0;
    std::array<std::string, kMaxGames> Levelname{};
    bool IsEnd = false;
    int BigGamesCount = 0;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonSoundBack;
    // The picked games shown in order, and the count picked so far.
    std::vector<engine::Ref<engine::Image>> Slots;
    engine::Ref<engine::Text> CountText;

    void FixedUpdate() override;
    void Update() override;

    // A game button: adds its scene to the list while the list has room.
    void Pick(const std::string& levelName);
    // The list has room and the tournament has not started.
    bool CanPick() const;
    void PlaySound();
    void ClearLevels();
    void StartGame();

    static bool IsValidCount(int games) { return games == 5 || games == 7 || games == 9; }
};

}  // namespace modes
