#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// The dynamite throw: the players stand still and a random one gets a lit dynamite with a 10 s
// fuse. Its holder throws it with one button at a randomly chosen other player, and whoever it
// strikes on its way catches it and must throw it on in turn. The fuse runs through every throw
// and flight: whoever holds it when the fuse runs out explodes and is out (a fuse that ends in
// flight waits for the catch), and a second later a fresh dynamite goes to a random survivor.
// The last player left wins a few coins. No end panel: a quick game shows the scene's own
// buttons, a tournament or board game goes on to its next scene by itself.
class DesertLevel2Controller : public shell::LastSurvivorRound {
public:
    float BombTimer = 0.0f;
    bool BombActivate = false;
    float BombSoundTimer = 0.0f;
    engine::AudioClipPtr BombTimerSound;
    std::string BombPlayerName;
    bool IsCanDestroy = false;  // the dynamite is in a player's hands, not in the air
    engine::Template CoinsPrefab;
    bool GetCoins = false;
    engine::ObjectRef GameOverButtons;
    engine::Ref<engine::Text> FuseText;  // the fuse's whole seconds left, while a dynamite burns

    DesertLevel2Controller() { UsesEndingCanvas = false; }

    void ActivateBomb();
    void DestroyPlayer();
    void ResetPlayerList();
    void SetBombPlayerName(const std::string& name) { BombPlayerName = name; }
    // A player exploded: it is placed as the shape places it and the throwers forget it.
    void PlayerOut(const std::string& name);
    void GetCount();
    void GetAdventure();

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    void OnRoundUpdate() override;
    void OnGameOver() override;
    void EndSequence() override;

private:
    void RunFuse();
    void ReportCoins();
    engine::ObjectRef coinsAward_;
};

}  // namespace minigames
