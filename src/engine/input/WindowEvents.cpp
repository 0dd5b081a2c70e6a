/*
 * Keeps two lists of callbacks, each tied to its owner component by a Ref, and passes back
 * requests and world taps to those whose owner exists and is switched on. Both dispatchers walk a
 * copy of their list; the lists themselves shrink through RemoveListeners and the sweep at the end
 * of the frame.
 */
#include "engine/input/WindowEvents.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

WindowEvents& WindowEvents::Get() {
    return Engine::Current().GetOrAddSystem<WindowEvents>();
}

template <class Listener>
bool WindowEvents::Live(const Entry<Listener>& entry) {
    const Component* owner = entry.owner.Get();
    return owner != nullptr && owner->IsActiveAndEnabled();
}

void WindowEvents::AddBackListener(Component& owner, BackListener listener) {
    ENGINE_ASSERT(listener != nullptr, "a back listener needs a function");
    back_.push_back({&owner, std::move(listener)});
}

void WindowEvents::AddTapListener(Component& owner, TapListener listener) {
    ENGINE_ASSERT(listener != nullptr, "a tap listener needs a function");
    taps_.push_back({&owner, std::move(listener)});
}

void WindowEvents::RemoveListeners(const Component& owner) {
    std::erase_if(back_, [&](const auto& entry) { return entry.owner.Get() == &owner; });
    std::erase_if(taps_, [&](const auto& entry) { return entry.owner.Get() == &owner; });
}

bool WindowEvents::RequestBack() {
    // A listener may add or remove listeners; it works on a copy.
    const std::vector<Entry<BackListener>> listeners = back_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        // Live is asked just before each call, so an owner that an earlier listener switched off
        // is skipped, though the copy still holds it.
        if (Live(*it) && it->listener()) {
            return true;
        }
    }
    return false;
}

void WindowEvents::PointerTapped(glm::vec2 worldPoint) {
    const std::vector<Entry<TapListener>> listeners = taps_;
    for (const auto& entry : listeners) {
        if (Live(entry)) {
            entry.listener(worldPoint);
        }
    }
}

void WindowEvents::OnEndOfFrame() {
    // Only entries whose owner is gone are dropped; a switched-off owner keeps its place in the
    // order.
    std::erase_if(back_, [](const auto& entry) { return !entry.owner.IsValid(); });
    std::erase_if(taps_, [](const auto& entry) { return !entry.owner.IsValid(); });
}

}  // namespace engine
