/*
 * Looks up the display text of a seat's keys by its index; any seat outside 0 to 3, negative ones
 * included, gives an empty text.
 */
#include "engine/input/SeatKeys.h"

#include <array>

namespace engine {

namespace {

// Views of string literals, which live as long as the program.
constexpr std::array<std::string_view, 4> kSticks = {"W A S D", "Arrow keys", "I J K L", "Numpad 8 4 5 6"};
constexpr std::array<std::string_view, 4> kButtons = {"Space", "Enter", "H", "Numpad 0"};

}  // namespace

std::string_view SeatKeys::StickKeys(int seat) {
    return seat >= 0 && seat < static_cast<int>(kSticks.size()) ? kSticks[static_cast<size_t>(seat)] : "";
}

std::string_view SeatKeys::ButtonKey(int seat) {
    return seat >= 0 && seat < static_cast<int>(kButtons.size()) ? kButtons[static_cast<size_t>(seat)] : "";
}

}  // namespace engine
