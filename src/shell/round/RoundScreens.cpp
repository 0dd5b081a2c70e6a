/*
 * Builds the round's canvas in code and wires its parts into the controller. BuildRoundScreens
 * asks the helpers for controls, scores, clock, banners and panels, and stores them in the fields
 * that RoundController and the round shapes later switch on. Most parts are therefore built
 * inactive and stay so until the round reaches their moment. The controller's type and options
 * must be settled before the call, since they decide which parts are made and which lists are
 * filled.
 */
#include "shell/round/RoundScreens.h"

#include "engine/anim/Animation.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/SeatButton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenStickKnob.h"
#include "shell/pause/PausePanel.h"
#include "shell/pause/PauseScript.h"
#include "shell/round/EndingCanvas.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/round/RoundController.h"
#include "shell/round/TeamScoreRound.h"
#include "shell/round/TimedScoreRound.h"
#include "shell/round/TouchOnlyControl.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/ui/UiKit.h"
#include "shell/winners/WinnerDisplays.h"

namespace shell {

namespace {

using engine::AnimatedProperty;
using engine::GameObject;
using ui::Palette;

// Corners of the seats' pills and sticks: Red bottom left, Blue bottom right, Green top left,
// Yellow top right, so each person sits by their own.
constexpr glm::vec2 kCorner[kSeats] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

// Offsets are given as for the bottom left corner and mirrored for the others, so a positive
// number points into the screen everywhere. {220, 270} becomes {-220, 270} for Blue and {-220,
// -270} for Yellow.
glm::vec2 Inward(int seat, glm::vec2 offset) {
    return {kCorner[seat].x == 0 ? offset.x : -offset.x, kCorner[seat].y == 0 ? offset.y : -offset.y};
}

// The number's text goes back through the reference and the pill itself as the return value,
// because different owners need them: the round shape writes the score, while BeginRound switches
// the pill on.
GameObject* ScorePill(GameObject* canvas, int seat, engine::Ref<engine::Text>& text) {
    engine::Image* pill = ui::MakeImage(canvas, "Score" + std::string(kSeatColours[seat]),
                                        SeatCornerBox(seat, 200, {300, 88}), Palette::White);
    auto* colour = pill->GetGameObject().AddComponent<PlayerColorCheck>();
    colour->IsUI = true;
    colour->Img = {pill};
    colour->PlayerKey = SeatKey("Color", seat);
    colour->BlackColorCheck = true;
    text = ui::MakeText(&pill->GetGameObject(), "Value", ui::Fill(), "0", 64.0f, Palette::White,
                        engine::TextAnchor::MiddleCenter, true);
    text->SetOutline(Palette::Ink, 4.0f);
    pill->GetGameObject().SetActive(false);
    return &pill->GetGameObject();
}

// A team's score at the top, beside the clock: the goals on a card with a chip in each of its
// seats' colours (a chip shows only while its seat plays).
GameObject* TeamBox(GameObject* canvas, RoundController& controller, int team,
                    std::vector<engine::Ref<engine::Text>>& texts) {
    const float x = team == TeamScoreRound::kRedTeam ? -260.0f : 260.0f;
    engine::Image* box =
        ui::MakeImage(canvas, team == TeamScoreRound::kRedTeam ? "RedTeamScore" : "BlueTeamScore",
                      ui::At({0.5f, 1}, {x, -kHudBandHeight * 0.5f}, {230, 100}), Palette::Shade);
    // Red plays with Yellow (0 and 3), Blue with Green (1 and 2). TeamRoundPoints uses the same
    // split, so the two must change together or the chips would show the wrong partners.
    const int seats[2] = {team == TeamScoreRound::kRedTeam ? 0 : 1, team == TeamScoreRound::kRedTeam ? 3 : 2};
    for (int i = 0; i < 2; ++i) {
        const int seat = seats[i];
        engine::Image* chip = ui::MakeImage(
            &box->GetGameObject(), "Chip" + std::string(kSeatColours[seat]),
            ui::At({i == 0 ? 0.0f : 1.0f, 0.5f}, {i == 0 ? 30.0f : -30.0f, 0}, {44, 80}), Palette::White);
        auto* colour = chip->GetGameObject().AddComponent<PlayerColorCheck>();
        colour->IsUI = true;
        colour->Img = {chip};
        colour->PlayerKey = SeatKey("Color", seat);
        colour->BlackColorCheck = true;
        chip->GetGameObject().SetActive(false);
        // The chip takes the place of a score pill in UIelements, so BeginRound lights it with its
        // seat. The box around it is not registered there and is visible from the start.
        controller.UIelements[seat] = &chip->GetGameObject();
    }
    engine::Text* text = ui::MakeText(&box->GetGameObject(), "Goals", ui::Fill(), "0", 74.0f, Palette::White,
                                      engine::TextAnchor::MiddleCenter, true);
    text->SetOutline(Palette::Ink, 4.0f);
    texts.emplace_back(text);
    return &box->GetGameObject();
}

// Both end banners come from here and sit in the same box. IGameOver switches on the game-over
// banner in a survivor round, and ApplyResult adds the draw banner on a tie.
GameObject* Banner(GameObject* canvas, const std::string& name, const char* key, engine::Color color) {
    // Above the winners, which come up under it, and below the HUD's top band.
    engine::Image* band = ui::MakeImage(canvas, name, ui::Centered({0, 300}, {1100, 170}), color);
    engine::Text* text = ui::MakeLocalText(&band->GetGameObject(), "Text", ui::Fill(), key, 104.0f,
                                           Palette::White, engine::TextAnchor::MiddleCenter, true);
    text->SetOutline(Palette::Ink, 6.0f);
    engine::AnimationClip pop{.name = "BannerPop", .length = 0.35f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        // The banner grows from 0.2 past its full size to 1.08 at 0.25 s and settles at 1 by 0.35
        // s. Both axes share the keys, which keeps the text in proportion.
        pop.Curve("", axis, {{0.0f, 0.2f, engine::Interpolation::Smooth}, {0.25f, 1.08f}, {0.35f, 1.0f}});
    }
    band->GetGameObject().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {pop}, .autoplay = "BannerPop"});
    band->GetGameObject().SetActive(false);
    return &band->GetGameObject();
}

// "Ready?" with the game's name and hint, then "GO!": the start signal between 0.5 s and 1.2 s.
GameObject* StartSignal(GameObject* canvas, const RoundScreensDef& def) {
    GameObject* signal = ui::MakeGroup(canvas, "TimerAnimation", ui::Fill());
    GameObject* ready = ui::MakeGroup(signal, "Ready", ui::Fill());
    ui::MakeImage(ready, "Card", ui::Centered({0, 40}, {1200, 420}), Palette::Shade);
    if (!def.titleKey.empty()) {
        ui::MakeLocalText(ready, "Title", ui::Centered({0, 150}, {1100, 130}), def.titleKey, 100.0f,
                          Palette::Gold, engine::TextAnchor::MiddleCenter, true)
            ->SetOutline(Palette::Ink, 5.0f);
    }
    if (!def.hintKey.empty()) {
        ui::MakeLocalText(ready, "Hint", ui::Centered({0, 30}, {1100, 100}), def.hintKey, 46.0f,
                          Palette::White);
    }
    ui::MakeLocalText(ready, "ReadyText", ui::Centered({0, -100}, {1000, 110}), "RoundReady", 80.0f,
                      Palette::White, engine::TextAnchor::MiddleCenter, true);
    GameObject* go = &ui::MakeLocalText(signal, "Go", ui::Centered({0, 60}, {900, 260}), "RoundGo", 220.0f,
                                        Palette::Primary, engine::TextAnchor::MiddleCenter, true)
                          ->GetGameObject();
    go->GetComponent<engine::Text>()->SetOutline(Palette::Ink, 8.0f);
    // The clip's clock starts when StartAnimation switches the group on, by default 0.5 s into the
    // round. The change to "Go" at 0.7 s thus falls at 1.2 s, exactly the default startGameDelay
    // when the figures may move. Changing one of these three numbers alone separates the signal
    // from the start of play.
    engine::AnimationClip clip{.name = "StartSignal", .length = 1.4f};
    // Curves find their targets by the child names "Ready" and "Go", so renaming those objects
    // would detach the animation. Constant interpolation makes the change a clean step at 0.7 s.
    clip.Curve("Ready", AnimatedProperty::Active,
               {{0.0f, 1.0f, engine::Interpolation::Constant}, {0.7f, 0.0f}});
    // The last key hides the word again at 1.4 s, so the group itself can stay switched on without
    // covering the play.
    clip.Curve("Go", AnimatedProperty::Active,
               {{0.0f, 0.0f, engine::Interpolation::Constant},
                {0.7f, 1.0f, engine::Interpolation::Constant},
                {1.4f, 0.0f}});
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.Curve("Go", axis, {{0.7f, 0.3f, engine::Interpolation::Smooth}, {0.9f, 1.15f}, {1.1f, 1.0f}});
    }
    // The word stays opaque until its scale has settled at 1.1 s, then fades over the last 0.3 s,
    // when play is already running.
    clip.Curve("Go", AnimatedProperty::ColorA, {{0.7f, 1.0f}, {1.1f, 1.0f}, {1.4f, 0.0f}});
    signal->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {clip}, .autoplay = "StartSignal"});
    go->SetActive(false);
    signal->SetActive(false);
    return signal;
}

// The first play's panel: the game's name, how it is played, and the button that starts it.
GameObject* Tutorial(GameObject* canvas, RoundController& controller, const RoundScreensDef& def) {
    GameObject* panel = ui::MakeGroup(canvas, "TutorialPanel", ui::Fill());
    ui::MakeImage(panel, "Shade", ui::Fill(), Palette::Shade);
    GameObject* card =
        &ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {1300, 760}), Palette::Card)->GetGameObject();
    if (!def.titleKey.empty()) {
        ui::MakeLocalText(card, "Title", ui::At({0.5f, 1}, {0, -90}, {1200, 120}), def.titleKey, 88.0f,
                          Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    }
    ui::MakeLocalText(card, "Text", ui::Centered({0, 20}, {1160, 380}), def.tutorialTextKey, 52.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter);
    // The button keeps a reference to the controller, so the controller has to live as long as
    // this panel. CloseTutorial does the rest: it stores the flag, hides the panel and begins the
    // round.
    ui::MakeButton(card, "CloseTutorial", ui::At({0.5f, 0}, {0, 110}, {420, 130}), Palette::Good,
                   "ButtonPlay", [&controller] { controller.CloseTutorial(); });
    panel->SetActive(false);
    return panel;
}

GameObject* Stick(GameObject* canvas, int seat) {
    GameObject* stick = &ui::MakeImage(canvas, "Stick" + std::to_string(seat + 1),
                                       ui::At(kCorner[seat], Inward(seat, {220, 270}), {300, 300}),
                                       Palette::White.WithAlpha(0.25f), "Ring")
                             ->GetGameObject();
    auto* input = stick->AddComponent<engine::OnScreenStick>();
    // Seat and axis names tie this stick to one person's input; all three must come from the same
    // seat number, or a stick would steer someone else's figure.
    input->seat = seat;
    input->horizontalAxis = HorizontalAxis(seat);
    input->verticalAxis = VerticalAxis(seat);
    engine::Image* knob = ui::MakeImage(stick, "Knob", ui::Centered({0, 0}, {130, 130}),
                                        Palette::White.WithAlpha(0.85f), "Knob");
    // The knob lies over the middle of the ring and would otherwise catch the touches meant for
    // the stick beneath it.
    knob->SetRaycastTarget(false);
    stick->AddComponent<engine::OnScreenStickKnob>(knob->GetComponent<engine::RectTransform>());
    // The stick starts transparent as well as inactive: switching the object on is one step,
    // raising the alpha of this group is another.
    stick->AddComponent<engine::CanvasGroup>(engine::CanvasGroupDef{.alpha = 0.0f});
    stick->SetActive(false);
    return stick;
}

GameObject* SeatButtonFor(GameObject* canvas, int seat) {
    // The button uses the same corner and offset as the stick, which works because
    // BuildRoundScreens gives a game one or the other, never both.
    GameObject* button = &ui::MakeImage(canvas, "SeatButton" + std::to_string(seat + 1),
                                        ui::At(kCorner[seat], Inward(seat, {220, 270}), {260, 260}),
                                        Palette::White.WithAlpha(0.35f), "Circle")
                              ->GetGameObject();
    button->AddComponent<engine::SeatButton>()->seat = seat;
    button->AddComponent<engine::CanvasGroup>(engine::CanvasGroupDef{.alpha = 0.0f});
    button->AddComponent<TouchOnlyControl>();
    button->SetActive(false);
    return button;
}

}  // namespace

// Places a box in the seat's corner with its centre or anchor offset half the HUD band's height
// from the edge, so that it lines up with the clock and the team scores. The along value is the
// distance from the side edge.
engine::RectTransformDef SeatCornerBox(int seat, float along, glm::vec2 size) {
    return ui::At(kCorner[seat], Inward(seat, {along, kHudBandHeight * 0.5f}), size);
}

// Gives other screens the same pill. It comes back inactive, so the caller has to put it into
// UIelements or switch it on.
GameObject* BuildSeatPill(GameObject* canvas, int seat, engine::Ref<engine::Text>& text) {
    return ScorePill(canvas, seat, text);
}

// The text reads "0" until the caller sets a time, and the caller also has to pass it on to
// whatever counts the seconds down.
engine::Text* BuildRoundClock(GameObject* canvas) {
    engine::Image* clock = ui::MakeImage(
        canvas, "Clock", ui::At({0.5f, 1}, {0, -kHudBandHeight * 0.5f}, {240, 100}), Palette::Shade);
    return ui::MakeText(&clock->GetGameObject(), "Time", ui::Fill(), "0", 72.0f, Palette::White,
                        engine::TextAnchor::MiddleCenter, true);
}

RoundScreens BuildRoundScreens(RoundController& controller, const RoundScreensDef& def) {
    RoundScreens screens;
    GameObject* canvas = ui::MakeCanvas("RoundCanvas", 10);
    screens.canvas = canvas;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Just one of the two arrays is filled; the other keeps its empty references, and
        // BeginRound and SwitchOffControls go through both.
        if (def.sticks) {
            controller.JoystickObject[seat] = Stick(canvas, seat);
        } else {
            controller.Buttons[seat] = SeatButtonFor(canvas, seat);
        }
        // Team games are left out because TeamBox stores its chips in the same UIelements entries.
        if (def.timed && !def.teams) {
            controller.UIelements[seat] = ScorePill(canvas, seat, screens.scoreTexts[seat]);
        }
    }
    if (def.teams) {
        auto* team = dynamic_cast<TeamScoreRound*>(&controller);
        std::vector<engine::Ref<engine::Text>> red, blue;
        TeamBox(canvas, controller, TeamScoreRound::kRedTeam, red);
        TeamBox(canvas, controller, TeamScoreRound::kBlueTeam, blue);
        // The boxes are built for any controller when the definition asks for teams, but only a
        // TeamScoreRound has the lists through which the goals are updated.
        if (team != nullptr) {
            team->RedGoalsText = red;
            team->BlueGoalsText = blue;
        }
    }
    // A game that is timed but has no time limit keeps its score pills and gets no clock. Its
    // closing banner then reads "RoundOver", as there was no time to run out.
    const bool clock = (def.timed || def.teams) && controller.options.timeLimit;
    if (clock) {
        auto* clocked = dynamic_cast<ClockedRound*>(&controller);
        engine::Text* time = BuildRoundClock(canvas);
        if (clocked != nullptr) {
            time->SetText(std::to_string(static_cast<int>(clocked->time)));
        }
        screens.timerTexts.emplace_back(time);
    }
    controller.TimerAnimation = StartSignal(canvas, def);
    controller.GameOverPanel =
        Banner(canvas, "GameOverPanel", clock && !def.teams ? "RoundTimeUp" : "RoundOver", Palette::Primary);
    controller.GameOverTie = Banner(canvas, "GameOverTie", "RoundDraw", Palette::Secondary);
    // On a tie both banners can be up in the same place, so the draw banner is put directly after
    // the other one in the sibling order to cover it.
    controller.GameOverTie->GetTransform().SetSiblingIndex(
        controller.GameOverPanel->GetTransform().GetSiblingIndex() + 1);
    if (auto* survivor = dynamic_cast<LastSurvivorRound*>(&controller);
        survivor != nullptr && survivor->UsesEndingCanvas) {
        BuildEndingCanvas(canvas, *survivor);
    }
    controller.WinObject = BuildWinnerDisplays(canvas);
    screens.pause = BuildPausePanel(canvas);
    if (!def.tutorialTextKey.empty()) {
        controller.TutorialPanel = Tutorial(canvas, controller, def);
    }
    screens.pause->IsTournament = def.tournamentPause;
    // This has to come after the clock was added to timerTexts, because the controller receives
    // the list as it stands now. Without a clock the list is empty.
    if (auto* clocked = dynamic_cast<ClockedRound*>(&controller)) {
        clocked->TimerText = screens.timerTexts;
    }
    if (auto* timed = dynamic_cast<TimedScoreRound*>(&controller)) {
        // In a team game no pills were made, so these entries are empty references.
        timed->ColorText = screens.scoreTexts;
        // The clock shows the whole round from the first frame, also behind a tutorial.
        for (const engine::Ref<engine::Text>& text : screens.timerTexts) {
            text->SetText(std::to_string(static_cast<int>(timed->time)));
        }
    }
    return screens;
}

}  // namespace shell
