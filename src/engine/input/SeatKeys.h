#pragma once

#include <string_view>

namespace engine {

// The keyboard keys of each seat, as the pause panel shows them: seat 1 WASD + Space, seat 2 the
// arrows + Enter, seat 3 IJKL + H, seat 4 the numpad's 8 4 5 6 + 0. Seats count from 0.
class SeatKeys {
public:
    static std::string_view StickKeys(int seat);
    static std::string_view ButtonKey(int seat);
};

}  // namespace engine
