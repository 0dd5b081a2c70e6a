#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "app/PersistentServices.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSystem.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/round/RunReport.h"
#include "shell/seats/Seats.h"

// The round controller on the scene's main camera, or none.
inline shell::RoundController* FindRound() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    return camera != nullptr ? camera->GetComponent<shell::RoundController>() : nullptr;
}

// One headless round of a scene in a fresh engine, the way the runner plays it: a store in
// memory, the run's services, a fixed 1/60 s frame; `players` idle people and bots in the other
// seats. It stops on the round's outcome; a first-play tutorial is closed, and a survivor round
// whose people are out is ended with its ending button, as a player would. `eachFrame` sees every frame.
// Returns the game seconds played.
inline double PlayRound(const std::string& scene, int players, uint64_t seed, double maxSeconds,
                        const std::function<void()>& eachFrame = {}) {
    engine::Log::SetQuiet(true);
    engine::AudioClips::SetSilent(true);  // headless, as the runner plays it: no sound is made
    engine::UiSystem::SetUnseen(true);    // nor are the stick knobs and widget tints kept up
    engine::Engine engine;
    engine.Services().random = std::make_unique<engine::RandomSource>(seed);
    app::RegisterGameContent(engine);
    engine::Settings::SetInt("PlayerNumers", players);
    engine::Settings::SetInt("NeedBot", 1);
    engine::BuildBatch([] { app::BuildPersistentServices(); });
    engine.LoadNow(scene);
    // The controller is found once: looking it up by tag every frame would be most of a frame.
    shell::RoundController* round = FindRound();
    auto* survivor = dynamic_cast<shell::LastSurvivorRound*>(round);
    while (engine.GetTime().time < maxSeconds && shell::RunReport::Outcome().is_null()) {
        engine.RunFrame(1.0f / 60.0f);
        if (round != nullptr && round->IsTutorial) {
            round->CloseTutorial();  // as a person does on the first play
        }
        if (survivor != nullptr && survivor->EndGameCanvas.IsValid() &&
            survivor->EndGameCanvas->ActiveSelf()) {
            survivor->EndGameRound();
        }
        if (eachFrame) {
            eachFrame();
        }
    }
    // Idle people never drop out of a survivor round by themselves: once only people are left (four
    // people from the start, or the bots are all out), the round is ended the way its ending
    // button would.
    const auto onlyPeopleLeft = [&] {
        for (const engine::ObjectRef& figure : survivor->Players) {
            if (figure.IsValid() && shell::SeatOfFigureName(figure->Name()) >= players) {
                return false;
            }
        }
        return true;
    };
    if (survivor != nullptr && shell::RunReport::Outcome().is_null() && onlyPeopleLeft()) {
        survivor->EndGameRound();
        engine.RunFrame(1.0f / 60.0f);
        if (eachFrame) {
            eachFrame();
        }
    }
    return engine.GetTime().time;
}
