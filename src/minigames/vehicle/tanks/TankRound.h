#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace minigames {

class TankPlayer;

// A destroyed tank on its way back: where and in how many seconds.
struct TankReturn {
    glm::vec2 at{0.0f};
    float in = 0.0f;
};

// What a tank asks of the round of its mode (last standing, deathmatch, capture the flag).
class TankRound {
public:
    virtual ~TankRound() = default;
    // The mode's part of a destruction, once the tank is wrecked (OtherName holds the shooter).
    virtual void TankDestroyed(TankPlayer& tank) = 0;
    // Capture the flag: a carrier reached its own base.
    virtual void FlagCaptured(int team) { (void)team; }
    // Whether bots leave their turn-and-drive wandering and hunt the nearest tank down.
    virtual bool BotsHunt() const { return false; }
    // Capture the flag: the seat's tank while it waits to come back, none while it is in play.
    virtual std::optional<TankReturn> Returning(int seat) const {
        (void)seat;
        return std::nullopt;
    }
};

}  // namespace minigames
