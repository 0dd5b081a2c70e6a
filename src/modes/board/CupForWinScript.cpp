/*
 * Keeps the chosen cup count between 1 and Targets, showing and storing it after each press.
 */
#include "modes/board/CupForWinScript.h"

#include <string>

#include "engine/core/Services.h"

namespace modes {

void CupForWinScript::Start() {
    // Stored straight away, so a count left from an earlier game is replaced even if no button is
    // pressed.
    Index = 3;
    Apply();
}

void CupForWinScript::BtnNext() {
    if (Index < Targets) {
        ++Index;
        Play(ButtonSound);
    }
    Apply();
}

void CupForWinScript::BtnPrev() {
    // Stops at 1; at either limit the press is silent.
    if (Index >= 2) {
        --Index;
        Play(BackButtonSound);
    }
    Apply();
}

void CupForWinScript::Apply() {
    if (CountText.IsValid()) {
        CountText->SetText(std::to_string(Index));
    }
    engine::Settings::SetInt("NeedCupCount", Index);
}

void CupForWinScript::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

}  // namespace modes
