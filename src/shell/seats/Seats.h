#pragma once

#include <array>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int kSeats = 4;

// Seats in their fixed order: 0 Red, 1 Blue, 2 Green, 3 Yellow.
inline constexpr std::array<std::string_view, kSeats> kSeatColours = {"Red", "Blue", "Green", "Yellow"};
inline constexpr std::array<std::string_view, kSeats> kSeatFigureNames = {"PlayerRed", "PlayerBlue",
                                                                          "PlayerGreen", "PlayerYellow"};

// The seat of a figure name ("PlayerBlue" is 1), or -1 for any other name.
int SeatOfFigureName(std::string_view name);

// A seat's own settings key: the stem and the seat's colour word, SeatKey("Color", 1) is
// "ColorBlue" (also "NameColor", "Car", "Tank", "Hats", "Part").
std::string SeatKey(std::string_view stem, int seat);
// A key that starts with the colour word: ColourKey(1, "NewCount") is "BlueNewCount".
std::string ColourKey(int seat, std::string_view stem);
// The axis names a seat's stick reports under: "Horizontal2" and "Vertical2" for seat 1.
std::string HorizontalAxis(int seat);
std::string VerticalAxis(int seat);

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
