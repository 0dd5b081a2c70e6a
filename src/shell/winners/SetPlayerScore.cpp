#include "shell/winners/SetPlayerScore.h"

#include <string>

#include "engine/core/Services.h"
#include "shell/seats/Seats.h"

namespace shell {

void SetPlayerScore::Start() {
    constexpr std::string_view kDisplayNames[kSeats] = {"PlayerWin", "PlayerWin2", "PlayerWin3",
                                                        "PlayerWin4"};
    for (int seat = 0; seat < kSeats; ++seat) {
        if (Name() != kDisplayNames[seat]) {
            continue;
        }
        const std::string key = std::string(kSeatColours[static_cast<size_t>(seat)]) + "Score";
        engine::Settings::AddInt(key, kWinCredit);
        // In single player the person always plays Red, so only Red feeds the weekly table.
        if (seat == 0) {
            engine::Settings::AddInt("RedWeekScore", kWinCredit);
        }
        CheckScore = engine::Settings::GetInt(key);
        return;
    }
}

}  // namespace shell
