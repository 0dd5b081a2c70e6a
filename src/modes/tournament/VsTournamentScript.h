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

// The versus-tournament picker of the menu: the two teams play three picked games. Once the third
// is picked it stores the second and third under "Level2name" and "Level3name" and loads the
// first a tenth of a second later; "IsCups" stays at the 3 the menu wrote when the screen opened.
class VsTournamentScript : public engine::Component {
public:
    static constexpr int kGames = 3;
    static constexpr float kStartDelay = 0.1f;

    int GameCount = 0;
    std::array<std::string, kGames> Levelname{};
    bool IsEnd = false;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonSoundBack;
    std::vector<engine::Ref<engine::Image>> Slots;
    engine::Ref<engine::Text> CountText;

    void FixedUpdate() override;
    void Update() override;

    // A game button: versus picks take the button's own scene, never a drawn map.
    void Pick(const std::string& levelName);
    // The list has room and the tournament has not started.
    bool CanPick() const;
    void PlaySound();
    void ClearLevels();
    void StartGame();
};

}  // namespace modes
