/*
 * Turns seat numbers into key and axis names and back, and decides which seats people and bots
 * fill.
 */
#include "shell/seats/Seats.h"

namespace shell {

int SeatOfFigureName(std::string_view name) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (kSeatFigureNames[seat] == name) {
            return seat;
        }
    }
    return -1;
}

std::string SeatKey(std::string_view stem, int seat) {
    // No range check here or in ColourKey: a seat outside 0-3 reads past the table.
    return std::string(stem) + std::string(kSeatColours[static_cast<size_t>(seat)]);
}

std::string ColourKey(int seat, std::string_view stem) {
    return std::string(kSeatColours[static_cast<size_t>(seat)]) + std::string(stem);
}

std::string HorizontalAxis(int seat) {
    return "Horizontal" + std::to_string(seat + 1);
}

std::string VerticalAxis(int seat) {
    return "Vertical" + std::to_string(seat + 1);
}

int SeatPlan::Count() const {
    int count = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        count += InPlay(seat) ? 1 : 0;
    }
    return count;
}

SeatPlan SeatFillRule(int playerNumers, int needBot) {
    SeatPlan plan;
    if (playerNumers < 1 || playerNumers > kSeats) {
        return plan;  // opened without the menu: nobody plays
    }
    // With 2 people and needBot 1, seats 0-1 are human, seats 2-3 are bots and Count() is 4. With
    // needBot 0, seats 2-3 stay off. Four people leave no seat for a bot.
    const bool bots = playerNumers == 1 || (needBot == 1 && playerNumers < kSeats);
    for (int seat = 0; seat < kSeats; ++seat) {
        plan.human[seat] = seat < playerNumers;
        plan.bot[seat] = bots && seat >= playerNumers;
        plan.control[seat] = plan.human[seat];
        plan.display[seat] = plan.human[seat] || bots;
    }
    return plan;
}

}  // namespace shell
