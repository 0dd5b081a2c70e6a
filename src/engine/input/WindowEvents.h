#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// What the window asks of the game beyond sticks, buttons and UI pointers: the back key (Esc), and
// pointers that go down on the world rather than on the UI (the few props that are tapped). Game
// code subscribes with the component that listens; a listener whose component is destroyed goes,
// and one whose component is switched off is skipped. Nothing fires headless. Reached through
// WindowEvents::Get().
class WindowEvents final : public EngineSystem {
public:
    static WindowEvents& Get();

    // Returns true when it handled the key (opened or closed a pause panel).
    using BackListener = std::function<bool()>;
    // The world point under the pointer, at z = 0, through the main camera.
    using TapListener = std::function<void(glm::vec2 worldPoint)>;

    void AddBackListener(Component& owner, BackListener listener);
    void AddTapListener(Component& owner, TapListener listener);
    void RemoveListeners(const Component& owner);

    // The most recently added live listener hears it first; the first that handles it ends it.
    // False when nobody handled it, and then the key does nothing.
    bool RequestBack();
    // Every live listener, in the order they were added.
    void PointerTapped(glm::vec2 worldPoint);

    int ListenerCount() const { return static_cast<int>(back_.size() + taps_.size()); }

    void OnEndOfFrame() override;

private:
    template <class Listener>
    struct Entry {
        Ref<Component> owner{};
        Listener listener{};
    };
    template <class Listener>
    static bool Live(const Entry<Listener>& entry);

    std::vector<Entry<BackListener>> back_;
    std::vector<Entry<TapListener>> taps_;
};

}  // namespace engine
