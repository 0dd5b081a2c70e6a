#include "shell/seats/SeatColor.h"

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Engine.h"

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

namespace {

// Every screen and figure reads the colour keys, many of them every frame: a bad number is worth
// one log line per key and value in a run (per engine), not one per read.
bool FirstComplaint(std::string_view colorKey, int number) {
    static uint64_t engineSerial = 0;
    static std::set<std::string, std::less<>> told;
    const uint64_t serial = engine::Engine::Current().Serial();
    if (serial != engineSerial) {
        engineSerial = serial;
        told.clear();
    }
    return told.emplace(std::string(colorKey) + "=" + std::to_string(number)).second;
}

}  // namespace

int CheckedColorNumber(int number, std::string_view colorKey) {
    if (ColorManager::IsValidNumber(number)) {
        return number;
    }
    const int seat = SeatOfColorKey(colorKey);
    if (FirstComplaint(colorKey, number)) {
        engine::Log::Warning(std::string(colorKey) + " holds " + std::to_string(number) +
                             ", which is no colour number (1-24); the seat's own colour " +
                             std::to_string(seat + 1) + " is used instead.");
    }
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
