/*
 * Switches FireObject on from Start, either directly or through a delayed call, and does nothing
 * when the reference is invalid.
 */
#include "modes/tournament/FireHatParticlesTournament.h"

#include "engine/core/GameObject.h"

namespace modes {

void FireHatParticlesTournament::Start() {
    if (IsWin) {
        Invoke(&FireHatParticlesTournament::ShowFire, kWinDelay);
    } else {
        ShowFire();
    }
}

void FireHatParticlesTournament::ShowFire() {
    if (FireObject.IsValid()) {
        FireObject->SetActive(true);
    }
}

}  // namespace modes
