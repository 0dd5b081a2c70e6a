/*
 * Builds the pause button, the hidden overlay with its three choices and the list of seat keys,
 * and wires them to one PauseScript. That component sits on the "Pause" host rather than on the
 * panel, so hiding the panel does not switch off the script that has to show it again. The button
 * and the three choices call the script through captured pointers, and the script reaches the
 * panel through its PausePanel reference.
 */
#include "shell/pause/PausePanel.h"

#include <functional>
#include <string>

#include "shell/pause/PauseScript.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace shell {

namespace {

using engine::GameObject;
using ui::Palette;

void BuildPauseButton(GameObject* host, PauseScript* pause) {
    // In the top band of the round's HUD, right of the clock and clear of the team scores.
    engine::Button* button = ui::MakeButton(host, "PauseButton", ui::At({0.5f, 1}, {440, -56}, {112, 112}),
                                            Palette::Secondary, "", [pause] { pause->PauseGame(); });
    // Esc pauses from the keys; the seat keys must never press this in play.
    button->SetNavigable(false);
    // Two bars 22 wide, centred at -20 and 20, leave a gap of 18 between them. They are not
    // raycast targets, so a press on a bar goes to the button.
    for (float x : {-20.0f, 20.0f}) {
        ui::MakeImage(&button->GetGameObject(), "Bar", ui::Centered({x, 0}, {22, 62}), Palette::White,
                      "Square")
            ->SetRaycastTarget(false);
    }
}

// One seat's keys with a dot in the seat's colour; seat 3's letters read the same everywhere.
void BuildSeatKeys(GameObject* card, int seat, glm::vec2 spot) {
    const std::string colour(kSeatColours[static_cast<size_t>(seat)]);
    engine::Image* dot =
        ui::MakeImage(card, "Seat" + colour, ui::At({0.5f, 1}, spot, {64, 64}), Palette::White, "Circle");
    // The dot is made white and its colour is left to PlayerColorCheck, which gets the settings
    // key of the seat, such as "ColorRed".
    auto* tint = dot->GetGameObject().AddComponent<PlayerColorCheck>();
    tint->IsUI = true;
    tint->BlackColorCheck = true;
    tint->PlayerKey = "Color" + colour;
    tint->Img = {dot};
    // The pivot is at the middle of the left edge, so the text starts 56 right of the spot and
    // grows to the right. For a spot at x = -520 it runs from -464 to -34, which ends before the
    // second column at 40.
    const engine::RectTransformDef rect{.anchorMin = {0.5f, 1},
                                        .anchorMax = {0.5f, 1},
                                        .pivot = {0, 0.5f},
                                        .anchoredPosition = spot + glm::vec2(56, 0),
                                        .sizeDelta = {430, 70}};
    const std::string name = "Keys" + colour;
    if (seat == 2) {
        ui::MakeText(card, name, rect, "I J K L + H", 38.0f, Palette::Ink, engine::TextAnchor::MiddleLeft);
    } else {
        // The text keys count seats from 1: seat index 0 uses "PauseKeysSeat1" and index 3 uses
        // "PauseKeysSeat4".
        ui::MakeLocalText(card, name, rect, "PauseKeysSeat" + std::to_string(seat + 1), 38.0f, Palette::Ink,
                          engine::TextAnchor::MiddleLeft);
    }
}

}  // namespace

PauseScript* BuildPausePanel(GameObject* canvas) {
    GameObject* host = ui::MakeGroup(canvas, "Pause", ui::Fill());
    auto* pause = host->AddComponent<PauseScript>();
    BuildPauseButton(host, pause);

    GameObject* panel = &ui::MakeImage(host, "PausePanel", ui::Fill(), Palette::Shade, "")->GetGameObject();
    // PauseGame and ResumeGame show and hide the panel through this reference; unset, they would
    // still stop and restart the game but show nothing.
    pause->PausePanel = panel;
    GameObject* card =
        &ui::MakeImage(panel, "PauseCard", ui::Centered({0, 0}, {1280, 900}), Palette::Card)->GetGameObject();
    ui::MakeLocalText(card, "Title", ui::At({0.5f, 1}, {0, -90}, {1000, 110}), "PauseTitle", 76.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);

    // One row per button; the handlers are member pointers, so a single loop can make all three.
    struct Choice {
        const char* name;
        const char* label;
        engine::Color color;
        float x;
        void (PauseScript::*handler)();
    };
    const Choice choices[] = {
        {"ResumeButton", "ButtonResume", Palette::Good, -400, &PauseScript::ResumeGame},
        {"RestartButton", "ButtonRestart", Palette::Primary, 0, &PauseScript::RestartButton},
        {"MenuButton", "ButtonMenu", Palette::Secondary, 400, &PauseScript::MainMenuButton}};
    // The lambda copies the handler out of the row, because the array is gone by the time a button
    // is pressed.
    for (const Choice& choice : choices) {
        ui::MakeButton(card, choice.name, ui::At({0.5f, 1}, {choice.x, -260}, {360, 130}), choice.color,
                       choice.label, [pause, handler = choice.handler] { std::invoke(handler, *pause); });
    }

    ui::MakeLocalText(card, "KeysTitle", ui::At({0.5f, 1}, {0, -430}, {1100, 80}), "PauseKeysTitle", 46.0f,
                      Palette::InkSoft, engine::TextAnchor::MiddleCenter, true);
    // Indexed by seat, row by row: seats 0 and 1 on the upper line, 2 and 3 below.
    const glm::vec2 spots[kSeats] = {{-520, -550}, {40, -550}, {-520, -680}, {40, -680}};
    for (int seat = 0; seat < kSeats; ++seat) {
        BuildSeatKeys(card, seat, spots[seat]);
    }
    panel->SetActive(false);
    return pause;
}

}  // namespace shell
