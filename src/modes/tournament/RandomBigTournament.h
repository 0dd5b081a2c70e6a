#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace modes {

class BigTournament;

// The big tournament's random draw, one group per game count: a second after the group shows, each
// game in turn flicks through the games' pictures and lands on a drawn game (a row of the mini-game
// table, then one of its maps), 0.85 s apart. Each draw goes straight into the picker's list, so
// the picker starts the tournament once the list is full. Showing or hiding the group starts the
// draw over.
class RandomBigTournament : public engine::Component {
public:
    static constexpr float kFirstDelay = 1.0f;
    static constexpr int kFlicks = 9;
    static constexpr float kFlickTime = 0.05f;
    static constexpr float kNextDelay = 0.4f;

    engine::Ref<modes::BigTournament> BigTournament;
    // One picture per game of the group (5, 7 or 9).
    std::vector<engine::Ref<engine::Image>> LevelImg;
    int LevelImageNum = 0;
    int LevelNum = 0;
    std::string LevelName;
    bool IsStartGame = false;
    engine::AudioClipPtr ScrollSound;
    engine::AudioClipPtr ScrollOpen;
    engine::Ref<engine::AudioSource> Source;

    void OnEnable() override;
    void OnDisable() override;

    void StartRandom();
    void NextImg();
    // The draw is under way: shown and not yet complete.
    bool IsDrawing() const { return !IsStartGame; }

private:
    engine::Routine Flick();
    void ShowRow(int row);
    int Games() const;
};

}  // namespace modes
