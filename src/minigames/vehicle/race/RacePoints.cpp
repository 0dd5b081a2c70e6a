/*
 * Turns finish order into a winner and, unless cupsMode is 0, points. Names are first reduced to
 * seats in play, so a position in that list is a place.
 */
#include "minigames/vehicle/race/RacePoints.h"

namespace minigames {

shell::RoundResult RaceFinishPoints(const std::vector<std::string>& finishOrder,
                                    const std::array<bool, shell::kSeats>& inPlay, int cupsMode) {
    shell::RoundResult result;
    std::vector<int> seats;
    for (const std::string& name : finishOrder) {
        const int seat = shell::SeatOfFigureName(name);
        // The sign is tested first, since a negative seat must not be used as an index.
        if (seat >= 0 && inPlay[seat]) {
            seats.push_back(seat);
        }
    }
    if (seats.empty()) {
        result.tie = true;
        result.points.fill(0);
        return result;
    }
    result.winners[seats.front()] = true;
    if (cupsMode == 0) {
        return result;
    }
    int cars = 0;
    for (bool playing : inPlay) {
        cars += playing ? 1 : 0;
    }
    std::vector<int> places;
    switch (cars) {
        case 4:
            places = {3, 2, 1, 0};
            break;
        case 3:
            places = {3, 2, 0};
            break;
        default:
            places = {3, 0};
            break;
    }
    // Zeros go in first and the places overwrite them: four cars with two finishers give 3, 2, 0
    // and 0.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (inPlay[seat]) {
            result.points[seat] = 0;
        }
    }
    for (size_t place = 0; place < seats.size() && place < places.size(); ++place) {
        result.points[seats[place]] = places[place];
    }
    return result;
}

}  // namespace minigames
