#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace modes {

// The random cup of the menu: each time its screen shows it draws three different scenes, one a
// second, shows them with a short drum roll and starts the tournament four seconds in. The game
// cup draws from the forty games of the mini-game table, a game first and then one of its maps;
// the tank cup (`IsTanks`) draws from the fourteen last-standing tank maps. Leaving the screen
// before the start stops the draw.
class CaseScript : public engine::Component {
public:
    static constexpr float kDrawInterval = 1.0f;
    static constexpr float kOpenSoundAt = 2.5f;
    static constexpr float kOpenSoundGap = 0.5f;
    static constexpr int kOpenSoundHits = 3;
    static constexpr float kOpenLevelAt = kOpenSoundAt + kOpenSoundGap * kOpenSoundHits;

    bool IsTanks = false;
    engine::AudioClipPtr ScrollSound;
    engine::AudioClipPtr OpenSound;
    engine::Ref<engine::AudioSource> Source;
    // The three picker slots; each shows its game's picture ("Icon") and title ("Title").
    engine::ObjectRef Level1;
    engine::ObjectRef Level2;
    engine::ObjectRef Level3;
    std::string Level1name;
    std::string Level2name;
    std::string Level3name;

    void OnEnable() override;
    void OnDisable() override;

    // Stores "IsCups" = 1 and the second and third scenes, and loads the first.
    void OpenLevel();

private:
    engine::Routine Cup();
    std::string DrawScene(bool first) const;
    void ShowSlot(int slot, const std::string& scene) const;
    void SpinSlots(int resolved);

    int spinStep_ = 0;
};

}  // namespace modes
