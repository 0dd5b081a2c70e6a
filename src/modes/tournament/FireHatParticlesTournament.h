#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace modes {

// A standings effect: shows its object at once, or, on a winner's confetti (`IsWin`), 1.5 s after
// the crowning, when the first burst of confetti has settled.
class FireHatParticlesTournament : public engine::Component {
public:
    static constexpr float kWinDelay = 1.5f;

    engine::ObjectRef FireObject;
    bool IsWin = false;

    void Start() override;

private:
    void ShowFire();
};

}  // namespace modes
