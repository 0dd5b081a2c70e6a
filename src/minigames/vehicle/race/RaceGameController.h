#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "shell/round/RoundController.h"

namespace minigames {

class RaceCar;

// The car race: up to four cars drive laps round a closed track, people steering with their
// stick, bots following the waypoints. A lap counts only through the checkpoints Track1, Track2
// and Track3 and then the finish line, in that order. "GameMode" 0 races three laps: in a quick
// game the first car home wins at once; in a tournament the race runs until every car is home
// and pays 3/2/1/0 by finish order. "GameMode" 1 eliminates: once every car but one has crossed
// the line since the last elimination, that one explodes; places go by elimination order and the
// last car left wins. A person's car that nobody drives for 15 s no longer holds the race up: it
// is placed last. The numbers are in RaceTuning.h.
class RaceGameController : public shell::RoundController {
public:
    int GameMod = 0;
    std::array<int, shell::kSeats> ColorCount{};  // laps per seat
    std::vector<std::string> ListNames;
    int RemoveIndex = 0;
    std::vector<std::string> Names;  // finish order
    std::string PlayerName;
    std::vector<int> Eliminated;  // seats, in the order they went out
    engine::Template ExplosionPrefab;
    engine::Ref<engine::Text> ClockText;
    float RaceTime = 0.0f;

    RaceGameController();

    void Update() override;

    void RemovePlayer();
    void AddName(const std::string& name);
    void IGameOver();

    RaceCar* CarOf(const engine::ObjectRef& figure) const;

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnRoundSetUp() override;

private:
    // Every car still racing is home or left standing by nobody.
    bool EveryCarSettled() const;
    void EndRace(const shell::RoundResult& result);
    std::array<bool, shell::kSeats> startingSeats_{};
    int lastClockSecond_ = -1;
};

}  // namespace minigames
