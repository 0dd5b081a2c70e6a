#pragma once

#include <string>

namespace minigames {

class TankPlayer;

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
};

}  // namespace minigames
