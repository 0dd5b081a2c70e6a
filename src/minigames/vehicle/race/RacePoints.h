#pragma once

#include <string>
#include <vector>

#include "shell/round/RoundPoints.h"

namespace minigames {

// The lap race in a tournament or the board game: places by finish order (figure names), 3/2/1/0
// with four cars, 3/2/0 with three, 3/0 with two. Cars in play that never finished (nobody drove
// them) get 0. No car finished at all: a draw, 0 everywhere.
shell::RoundResult RaceFinishPoints(const std::vector<std::string>& finishOrder,
                                    const std::array<bool, shell::kSeats>& inPlay, int cupsMode);

}  // namespace minigames
