#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// Hot potato: a lit dynamite goes to a random player 1.7 s into the round. Its carrier passes it
// on by bumping into another player (who cannot pass it back for a second); whoever carries it
// when its 10.5 s fuse runs out explodes and is out, and a second later a fresh dynamite goes to
// a random survivor. The fuse never restarts on a pass. The last player left wins.
//
// With IsSnowGame the same controller runs the snow round instead: no dynamite, stones roll in
// from the start signal on, and each player who is out gets a stone spawner of their own.
class DesertGameController : public shell::LastSurvivorRound {
public:
    bool IsSnowGame = false;
    float BombTimer = 0.0f;
    bool BombActivate = false;
    float BombSoundTimer = 0.0f;
    engine::AudioClipPtr BombTimerSound;
    std::string BombPlayerName;
    engine::Ref<engine::Text> FuseText;  // the fuse's whole seconds left, while a dynamite burns
    // The snow round's spawners: the one that rolls stones from the start signal on, one per
    // person's seat and one per bot seat (Blue, Green, Yellow), switched on when that seat is out.
    engine::ObjectRef SimpleStoneSpawner;
    std::array<engine::ObjectRef, shell::kSeats> StoneSpawner;
    std::array<engine::ObjectRef, shell::kSeats - 1> AIStoneSpawner;

    void SpawnWaves();
    void DestroyPlayer();
    void SetBombPlayerName(const std::string& name) { BombPlayerName = name; }
    // A figure is out: it is placed as the shape places it, and in the snow round its seat's
    // spawner starts.
    void PlayerOut(const std::string& name);

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    void OnRoundUpdate() override;
    void OnStartSignal() override;

private:
    void RunFuse();
    void StartSeatSpawner(int seat);
};

}  // namespace minigames
