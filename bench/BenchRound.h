#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "app/PersistentServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"

// One headless round of a scene in a fresh engine, the way the runner plays it: a store in
// memory, the run's services, a fixed 1/60 s frame. Returns the game seconds played.
inline double PlayRound(const std::string& scene, int players, uint64_t seed, double maxSeconds,
                        const std::function<bool()>& finished, const std::function<void()>& eachFrame = {}) {
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    engine.Services().random = std::make_unique<engine::RandomSource>(seed);
    app::RegisterGameContent(engine);
    engine::Settings::SetInt("PlayerNumers", players);
    engine::BuildBatch([] { app::BuildPersistentServices(); });
    engine.LoadNow(scene);
    while (engine.GetTime().time < maxSeconds && !finished()) {
        engine.RunFrame(1.0f / 60.0f);
        if (eachFrame) {
            eachFrame();
        }
    }
    return engine.GetTime().time;
}
