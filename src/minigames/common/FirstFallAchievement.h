#pragma once

#include <string_view>

namespace minigames {

// Achievement 39 collects first falls: into the water ("IsWater"), into oxide ("OxideCount") and
// into a pit ("IsPit"), each counted once in the life of the installation. The first two are kept
// in "NoobAchieve"; the third unlocks the achievement. Every game with such a fall calls this
// with its flag key.
void RecordFirstFall(std::string_view flagKey);

}  // namespace minigames
