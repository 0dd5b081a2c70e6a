/*
 * Runs the game frame by frame and fixes the order of its stages. BeginFrame sets the clocks that
 * the later stages read, and RunFixedSteps switches them to fixed time for each step and back
 * afterwards. A requested scene load waits in pendingLoad_ until EndFrame, while LoadNow goes
 * through the same PerformLoad at once. Live engines sit in a list whose last entry is the current
 * one. Shutdown does its work once, and no frame may begin after it.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace detail {

// Kept beside the list of live engines below.
constinit Engine* currentEngine = nullptr;

}  // namespace detail

namespace {

// Engines in order of construction; the newest alive one is current, whatever order they die in.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

// Must follow each change to the list, or currentEngine could point to an engine that is gone.
void NoteCurrent() {
    detail::currentEngine = LiveEngines().empty() ? nullptr : LiveEngines().back();
}

uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

}  // namespace

Engine::Engine()
    : serial_(NextSerial()), calls_(time_), routines_(time_, sequence_), world_(time_, calls_, routines_) {
    LiveEngines().push_back(this);
    NoteCurrent();
}

Engine::~Engine() {
    // Shutdown callbacks reach this engine through Current(), so it is current while they run.
    std::vector<Engine*>& engines = LiveEngines();
    // Moves this engine to the end of the list for the time of its shutdown. With A, B and C
    // alive, destroying A makes A current while its callbacks run, and then C again.
    std::erase(engines, this);
    engines.push_back(this);
    NoteCurrent();
    Shutdown();
    engines.pop_back();
    NoteCurrent();
}

void Engine::RunFrame(float unscaledDelta) {
    BeginFrame(unscaledDelta);
    ProcessInput();      // 1. input events
    RunPendingStarts();  // 1. then pending Start calls
    RunFixedSteps();     // 2. FixedUpdate, physics and its callbacks, fixed-step routines
    RunUpdates();        // 3. Update, due delayed calls and routines, LateUpdate
    Render();            // 4. drawing (window only)
    EndFrame();          // 5. destroys, scene load, end-of-frame routines
}

void Engine::BeginFrame(float unscaledDelta) {
    ENGINE_ASSERT(!shutDown_, "frame run after shutdown");
    // A negative delta counts as 0, so unscaled time never runs backwards.
    const float real = std::max(0.0f, unscaledDelta);
    ++time_.frameCount;
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    // A long stall (a load, a debugger) never turns into a burst of catch-up steps.
    const float scaled = std::min(real, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.frameTime += scaled;
    time_.time = time_.frameTime;
    fixedAccumulator_ += scaled;
}

void Engine::ProcessInput() {
    services_.http->Poll();
    for (const auto& system : systems_) {
        system->OnInput();
    }
}

void Engine::RunPendingStarts() {
    world_.RunPendingStarts();
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // Whole steps are taken and the rest carries over: with a step of 0.02 and 0.05 accumulated,
    // two steps run and 0.01 stays for the next frame. The small tolerance keeps a step from
    // slipping a frame when rounding leaves the sum a hair short. The step must be above 0 for the
    // loop to end.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        // During a step, the ordinary time and deltaTime fields carry the fixed values, so hooks
        // read the right clock without asking which stage they are in.
        time_.time = time_.fixedTime;
        time_.deltaTime = time_.fixedDeltaTime;
        world_.CallFixedUpdate();
        for (const auto& system : systems_) {
            system->OnFixedStep(time_.fixedDeltaTime);
        }
        routines_.ResumeAll(WaitKind::FixedUpdate);
        time_.inFixedStep = false;
    }
    // Back to frame time for the updates. The delta is worked out again, so a time scale changed
    // during a fixed step already counts here, while frameTime keeps what BeginFrame added.
    time_.time = time_.frameTime;
    time_.deltaTime =
        static_cast<float>(std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale);
}

void Engine::RunUpdates() {
    world_.CallUpdate();
    RunDueCallsAndRoutines();
    for (const auto& system : systems_) {
        system->OnAnimate();
    }
    world_.CallLateUpdate();
}

void Engine::RunDueCallsAndRoutines() {
    // The frame's list keeps its storage from one frame to the next.
    std::vector<DueItem> due = std::move(due_);
    due.clear();
    calls_.CollectDue(due);
    routines_.CollectDue(due);
    // Calls and routines share one order, by due time and then by sequence, so neither kind goes
    // first as a group.
    std::sort(due.begin(), due.end(), [](const DueItem& a, const DueItem& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // The list is a snapshot: a delayed call added by one of these items, even with a delay of 0,
    // waits for a later frame.
    for (const DueItem& item : due) {
        if (item.isRoutine) {
            routines_.Resume(item.id);
        } else {
            calls_.Fire(item.id, NextSequence());
        }
    }
    due_ = std::move(due);
}

void Engine::Render() {
    for (const auto& system : systems_) {
        system->OnRender();
    }
}

void Engine::EndFrame() {
    world_.FlushDestroys();
    if (pendingLoad_) {
        // Taken out before the load runs, so a load requested while the scene is being built stays
        // pending until the end of the next frame instead of being wiped.
        SceneEntry entry = std::move(*pendingLoad_);
        pendingLoad_.reset();
        PerformLoad(entry);
    }
    routines_.ResumeAll(WaitKind::EndOfFrame);
    // Handles destroys asked for during the load or by the end-of-frame routines, which would
    // otherwise wait a frame.
    world_.FlushDestroys();
    for (const auto& system : systems_) {
        system->OnEndOfFrame();
    }
    // Everything the frame wrote reaches the disk in one transaction.
    services_.settings->Commit();
}

bool Engine::RequestLoad(int buildIndex) {
    const SceneEntry* entry = scenes_.Find(buildIndex);
    if (entry == nullptr) {
        Log::Error("no scene with build index " + std::to_string(buildIndex) + "; load ignored");
        return false;
    }
    // Keeps a copy, replacing any earlier request, so the last load asked for in a frame wins.
    pendingLoad_ = *entry;
    return true;
}

bool Engine::RequestLoad(std::string_view name) {
    const SceneEntry* entry = scenes_.Find(name);
    if (entry == nullptr) {
        Log::Error("no scene named \"" + std::string(name) + "\"; load ignored");
        return false;
    }
    pendingLoad_ = *entry;
    return true;
}

bool Engine::LoadNow(std::string_view name) {
    const SceneEntry* entry = scenes_.Find(name);
    if (entry == nullptr) {
        Log::Error("no scene named \"" + std::string(name) + "\"");
        return false;
    }
    PerformLoad(SceneEntry(*entry));
    return true;
}

bool Engine::LoadNow(int buildIndex) {
    const SceneEntry* entry = scenes_.Find(buildIndex);
    if (entry == nullptr) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    PerformLoad(SceneEntry(*entry));
    return true;
}

void Engine::PerformLoad(const SceneEntry& entry) {
    for (const auto& system : systems_) {
        system->OnSceneUnloading();
    }
    world_.DestroySceneObjects();
    // Set before OnSceneLoading and the build, so code run by either already finds the new scene
    // active.
    activeScene_ = entry;
    for (const auto& system : systems_) {
        system->OnSceneLoading();
    }
    BuildBatch([&] { scenes_.Build(entry); });
    for (const auto& system : systems_) {
        system->OnSceneLoaded();
    }
    if (sceneLoadedListener_) {
        sceneLoadedListener_(entry);
    }
}

void Engine::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before any callback runs, so a nested Shutdown, or the destructor's call after an
    // explicit one, returns at once.
    shutDown_ = true;
    for (const auto& system : systems_) {
        system->OnSceneUnloading();
    }
    world_.DestroyAll();
    // Cleared after the objects are destroyed, which also drops whatever their last callbacks
    // scheduled.
    routines_.Clear();
    calls_.Clear();
    for (const auto& system : systems_) {
        system->OnEndOfFrame();
    }
    services_.settings->Flush();
}

}  // namespace engine
