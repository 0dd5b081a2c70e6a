#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace modes {

// The row of a picker's slots: the first `slotsShown` slots are shown, the first `picked` of them
// with the picture of the game picked there, and the count reads "picked / slotsShown".
void ShowPickedGames(std::span<const std::string> picks, int picked, int slotsShown,
                     const std::vector<engine::Ref<engine::Image>>& slots,
                     const engine::Ref<engine::Text>& count);

// The sprite of the game that plays a scene; a plain disc for a scene no game button loads.
std::string GameIconOf(const std::string& scene);

}  // namespace modes
