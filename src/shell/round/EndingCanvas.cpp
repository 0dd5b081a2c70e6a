#include "shell/round/EndingCanvas.h"

#include "engine/core/GameObject.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/ui/UiKit.h"

namespace shell {

engine::GameObject* BuildEndingCanvas(engine::GameObject* canvas, LastSurvivorRound& round) {
    using ui::Palette;
    engine::GameObject* panel = ui::MakeGroup(canvas, "EndGameCanvas", ui::Fill());
    engine::GameObject* card =
        &ui::MakeImage(panel, "EndingCard", ui::At({0.5f, 0}, {0, 200}, {900, 250}), Palette::Shade)
             ->GetGameObject();
    ui::MakeLocalText(card, "Text", ui::At({0.5f, 1}, {0, -55}, {860, 80}), "RoundOnlyBotsLeft", 44.0f,
                      Palette::White, engine::TextAnchor::MiddleCenter, true);
    ui::MakeButton(
        card, "EndGameRound", ui::At({0.5f, 0}, {0, 75}, {460, 110}), Palette::Good, "RoundFinishButton",
        [&round] { round.EndGameRound(); }, 50.0f);
    panel->SetActive(false);
    round.EndGameCanvas = panel;
    return panel;
}

}  // namespace shell
