/*
 * Builds the card that lets people end a survivor round early and ties it to that round in both
 * directions. The button calls the round's EndGameRound, and the round receives the canvas so that
 * it can show it later. The button keeps a pointer to the round, which must therefore live as long
 * as the canvas can be pressed.
 */
#include "shell/round/EndingCanvas.h"

#include "engine/core/GameObject.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/ui/UiKit.h"

namespace shell {

using ui::Palette;

engine::GameObject* BuildEndingCanvas(engine::GameObject* canvas, LastSurvivorRound& round) {
    // Low on the screen, so the bots' play stays in view above it.
    engine::GameObject* ending = ui::MakeGroup(canvas, "EndGameCanvas", ui::Fill());
    // At 300 high and centred at -330, the card covers -480 to -180, all below the middle of the
    // screen.
    engine::Image* card = ui::MakeImage(ending, "Card", ui::Centered({0, -330}, {980, 300}), Palette::Shade);
    ui::MakeLocalText(&card->GetGameObject(), "Text", ui::Centered({0, 70}, {900, 90}), "RoundOnlyBotsLeft",
                      46.0f, Palette::White);
    ui::MakeButton(&card->GetGameObject(), "EndGameRound", ui::Centered({0, -55}, {520, 120}),
                   Palette::Primary, "RoundEndNow", ui::Call(&round, &LastSurvivorRound::EndGameRound));
    // Hidden once complete; the round turns it on through the reference stored next.
    ending->SetActive(false);
    round.EndGameCanvas = ending;
    return ending;
}

}  // namespace shell
