#include "minigames/arena/ufo/PoolGameWhiteCircle.h"

#include "minigames/arena/ufo/UfoTuning.h"

namespace minigames {

void PoolGameWhiteCircle::PlayAnimation() {
    if (IsActive) {
        return;
    }
    IsActive = true;
    StartCoroutine(Blink());
}

engine::Routine PoolGameWhiteCircle::Blink() {
    // Shown, hidden, shown, hidden, shown: a tenth of a second each.
    for (int step = 0; step < 5; ++step) {
        if (MySprite.IsValid()) {
            MySprite->SetEnabled(step % 2 == 0);
        }
        co_await engine::WaitForSeconds(kUfo.ringFlashStep);
    }
    if (MySprite.IsValid()) {
        MySprite->SetEnabled(false);
    }
    IsActive = false;
}

}  // namespace minigames
