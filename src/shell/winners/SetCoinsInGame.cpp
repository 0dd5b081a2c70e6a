/*
 * Draws a random amount, adds it to the stored coins and then writes the label, so the coins count
 * even without a label.
 */
#include "shell/winners/SetCoinsInGame.h"

#include <string>

#include "engine/core/Services.h"

namespace shell {

void SetCoinsInGame::Start() {
    CoinsValue = engine::Random::Range(MinValue, MaxValue);
    engine::Settings::SetInt("Coins", engine::Settings::GetInt("Coins") + CoinsValue);
    if (engine::TextRenderer* text = CoinsText.Get()) {
        std::string shown = "+";
        shown += std::to_string(CoinsValue);
        text->SetText(shown);
    }
}

}  // namespace shell
