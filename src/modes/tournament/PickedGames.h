#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace modes {

// What the menu's tournament pickers share: each game button adds its scene while the list has
// room, the clear button empties it, and once it is full the picker stores it (each in its own
// FixedUpdate) and loads the first game `kStartDelay` later.
class GamePicker : public engine::Component {
public:
    static constexpr float kStartDelay = 0.1f;

    int GameCount = 0;
    std::vector<std::string> Levelname;
    bool IsEnd = false;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonSoundBack;
    // The picked games shown in order, and the count picked so far.
    std::vector<engine::Ref<engine::Image>> Slots;
    engine::Ref<engine::Text> CountText;

    void Update() override;

    void Pick(const std::string& levelName);
    // The list has room, nothing else is filling it and the tournament has not started.
    bool CanPick() const { return GameCount < Capacity() && !IsEnd && !Busy(); }
    void PlaySound();
    void ClearLevels();
    void StartGame();
    // How many games the list takes now; 0 while it takes none.
    virtual int Capacity() const = 0;
    virtual bool Busy() const { return false; }

protected:
    explicit GamePicker(int slots) : Levelname(static_cast<size_t>(slots)) {}
};

// The row of a picker's slots: the first `slotsShown` slots are shown, the first `picked` of them
// with the picture of the game picked there, and the count reads "picked / slotsShown".
void ShowPickedGames(std::span<const std::string> picks, int picked, int slotsShown,
                     const std::vector<engine::Ref<engine::Image>>& slots,
                     const engine::Ref<engine::Text>& count);

// The sprite of the game that plays a scene; a plain disc for a scene no game button loads.
std::string GameIconOf(const std::string& scene);

}  // namespace modes
