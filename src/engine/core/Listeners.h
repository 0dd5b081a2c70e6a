#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

// Calls every listener of an event. A listener may add or remove listeners, or switch its
// component off: the event still reaches exactly those it had when it started.
template <class... Args>
void Notify(const std::vector<std::function<void(Args...)>>& listeners,
            const std::type_identity_t<Args>&... args) {
    const std::vector<std::function<void(Args...)>> called = listeners;
    for (const auto& listener : called) {
        listener(args...);
    }
}

}  // namespace engine
