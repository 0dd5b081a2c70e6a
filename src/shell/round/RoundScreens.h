#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace shell {

class RoundController;
class PauseScript;

struct RoundScreensDef {
    std::string titleKey;           // the game's name, shown with the hint during the start signal
    std::string hintKey;            // one line on how to play
    bool timed = true;              // a clock and a score per seat
    bool teams = false;             // a clock and two team scores (a team round) instead
    bool sticks = true;             // on-screen sticks for the people (else one button per seat)
    bool tournamentPause = false;   // a restart from the pause panel ends a tournament in progress
    std::string tutorialTextKey{};  // the text of the tutorial panel, for a game with a tutorial
};

struct RoundScreens {
    engine::GameObject* canvas = nullptr;
    std::vector<engine::Ref<engine::Text>> timerTexts;
    std::array<engine::Ref<engine::Text>, 4> scoreTexts;
    PauseScript* pause = nullptr;
};

// The screens every round shares, built once for all games: the score pills of the seats, the
// clock, the start signal, the "time's up" and draw banners, the winner displays, the pause panel
// and the people's sticks or buttons. It wires them into the controller (a timed controller's
// clock and score texts too). The end panels belong to the progression layer and are added by the
// scene builder.
RoundScreens BuildRoundScreens(RoundController& controller, const RoundScreensDef& def);

// The round's HUD keeps to a band along the bottom and one along the top of the screen, so that a
// camera that shows its arena between them never has a box over a figure. A seat's boxes sit in
// its own corner's band (Red bottom left, Blue bottom right, Green top left, Yellow top right),
// `along` canvas units in from the side to the box's centre.
inline constexpr float kHudBandHeight = 112.0f;
engine::RectTransformDef SeatCornerBox(int seat, float along, glm::vec2 size);

// A seat's pill in its corner with its one text (a score, laps, a distance), tinted in the seat's
// colour and switched off until the seat table shows it.
engine::GameObject* BuildSeatPill(engine::GameObject* canvas, int seat, engine::Ref<engine::Text>& text);

// The clock pill at the top of the screen and its text, for a round that counts something down
// of its own (a fuse) rather than the round's time.
engine::Text* BuildRoundClock(engine::GameObject* canvas);

}  // namespace shell
