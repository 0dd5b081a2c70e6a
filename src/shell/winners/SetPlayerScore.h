#pragma once

#include "engine/core/Component.h"

namespace shell {

// Credits a winning seat's leaderboard score once, when its winner display is first shown:
// "PlayerWin" is Red (whose credit also feeds the weekly score), "PlayerWin2" Blue, "PlayerWin3"
// Green, "PlayerWin4" Yellow; any other object name credits nothing.
class SetPlayerScore : public engine::Component {
public:
    static constexpr int kWinCredit = 50;

    int CheckScore = 0;  // the seat's score after the credit

    void Start() override;
};

}  // namespace shell
