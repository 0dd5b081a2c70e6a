#include "shell/seats/SeatColor.h"

#include <string>

#include "engine/platform/Log.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/Seats.h"

namespace shell {

int SeatOfColorKey(std::string_view colorKey) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string_view colour = kSeatColours[static_cast<size_t>(seat)];
        if (colorKey.ends_with(colour)) {
            return seat;
        }
    }
    return 0;
}

int CheckedColorNumber(int number, std::string_view colorKey) {
    if (ColorManager::IsValidNumber(number)) {
        return number;
    }
    const int seat = SeatOfColorKey(colorKey);
    engine::Log::Warning(std::string(colorKey) + " holds " + std::to_string(number) +
                         ", which is no colour number (1-24); the seat's own colour " +
                         std::to_string(seat + 1) + " is used instead.");
    return seat + 1;
}

bool IsBlack(const engine::Color& color) {
    return color.r == 0.0f && color.g == 0.0f && color.b == 0.0f;
}

engine::Color GreyOf(const engine::Color& entry, int level) {
    const float grey = static_cast<float>(level) / 255.0f;
    return {grey, grey, grey, entry.a};
}

}  // namespace shell
