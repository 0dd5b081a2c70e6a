#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Assert.h"

namespace engine {

class Engine;

namespace detail {
// The newest live engine: scripts reach it through the clock and input many times a frame.
extern constinit Engine* currentEngine;
}  // namespace detail

// Owns the world, the clocks, the schedulers, the scene list and the systems, and runs frames.
// The most recently constructed engine is the current one that static helpers reach.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        ENGINE_ASSERT(detail::currentEngine != nullptr, "no engine is running");
        return *detail::currentEngine;
    }
    static bool HasCurrent() { return detail::currentEngine != nullptr; }

    World& GetWorld() { return world_; }
    TimeState& GetTime() { return time_; }
    DelayedCalls& Calls() { return calls_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneRegistry& Scenes() { return scenes_; }
    EngineServices& Services() { return services_; }
    // A number no other engine of this process has had (the address of a new one may repeat).
    uint64_t Serial() const { return serial_; }
    uint64_t NextSequence() { return sequence_++; }

    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    // The system of type T, added on first use.
    template <class T>
    T& GetOrAddSystem() {
        if (T* existing = GetSystem<T>()) {
            return *existing;
        }
        return *AddSystem(std::make_unique<T>());
    }
    // Components reach their systems every frame, so the answer is kept per system type and
    // engine (by serial number: an engine at a reused address is another engine).
    template <class T>
    T* GetSystem() const {
        static uint64_t cachedSerial = 0;
        static T* cached = nullptr;
        if (cachedSerial == serial_ && cached != nullptr) {
            return cached;
        }
        for (const auto& system : systems_) {
            if (auto* match = dynamic_cast<T*>(system.get())) {
                cachedSerial = serial_;
                cached = match;
                return match;
            }
        }
        return nullptr;
    }

    // One frame of `unscaledDelta` real seconds; see the numbered steps in Engine.cpp.
    void RunFrame(float unscaledDelta);

    // Loads at the end of the current frame. Unknown scenes are logged and ignored.
    bool RequestLoad(int buildIndex);
    bool RequestLoad(std::string_view name);
    // Loads right away, outside a frame: the first scene of a run, or a test's scene.
    bool LoadNow(std::string_view name);
    bool LoadNow(int buildIndex);
    const SceneEntry& ActiveScene() const { return activeScene_; }
    // Called after each scene load with the scene just built (the headless runner records them).
    void SetSceneLoadedListener(std::function<void(const SceneEntry&)> listener) {
        sceneLoadedListener_ = std::move(listener);
    }

    // Destroys every object, persistent ones included, with their callbacks.
    void Shutdown();

private:
    void BeginFrame(float unscaledDelta);
    void ProcessInput();
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunDueCallsAndRoutines();
    void Render();
    void EndFrame();
    void PerformLoad(const SceneEntry& entry);

    EngineServices services_;
    uint64_t serial_;
    TimeState time_;
    uint64_t sequence_ = 1;
    DelayedCalls calls_;
    RoutineScheduler routines_;
    World world_;
    SceneRegistry scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<DueItem> due_;  // reused by each frame's due calls and routines
    double fixedAccumulator_ = 0.0;
    SceneEntry activeScene_;
    std::optional<SceneEntry> pendingLoad_;
    bool shutDown_ = false;
    std::function<void(const SceneEntry&)> sceneLoadedListener_;
};

}  // namespace engine
