#pragma once

namespace engine {

// A part of the engine that takes a turn in the frame: physics, input, rendering, audio, the
// settings store. Systems are called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}                    // step 1, before pending Starts
    virtual void OnFixedStep(float /*step*/) {}  // step 2, after FixedUpdate: simulate, then callbacks
    virtual void OnAnimate() {}                  // step 3, after due calls and routines, before LateUpdate
    virtual void OnRender() {}                   // step 4
    virtual void OnEndOfFrame() {}               // last thing in the frame
    virtual void OnSceneUnloading() {}           // before the old scene's objects go
    virtual void OnSceneLoading() {}             // after they went, before the new scene is built
    virtual void OnSceneLoaded() {}              // after the new scene's Awake and OnEnable
};

}  // namespace engine
