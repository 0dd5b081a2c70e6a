#pragma once

#include <array>
#include <string_view>

namespace shell {

inline constexpr int kSeats = 4;

// Seats in their fixed order: 0 Red, 1 Blue, 2 Green, 3 Yellow.
inline constexpr std::array<std::string_view, kSeats> kSeatColours = {"Red", "Blue", "Green", "Yellow"};
inline constexpr std::array<std::string_view, kSeats> kSeatFigureNames = {"PlayerRed", "PlayerBlue",
                                                                          "PlayerGreen", "PlayerYellow"};

// The seat of a figure name ("PlayerBlue" is 1), or -1 for any other name.
int SeatOfFigureName(std::string_view name);

// Which seats are switched on, by the number of people and the bot answer. People take the lowest
// seats; with one person, or with bots asked for, bots fill the rest.
struct SeatPlan {
    std::array<bool, kSeats> human{};
    std::array<bool, kSeats> bot{};
    std::array<bool, kSeats> control{};  // the stick or button of the seat
    std::array<bool, kSeats> display{};  // the seat's score panel and per-seat props
    bool InPlay(int seat) const { return human[seat] || bot[seat]; }
    int Count() const;
};

SeatPlan SeatFillRule(int playerNumers, int needBot);

}  // namespace shell
