#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

namespace detail {

inline constexpr uint8_t kFixedUpdateHook = 1;
inline constexpr uint8_t kUpdateHook = 2;
inline constexpr uint8_t kLateUpdateHook = 4;

// The per-frame hooks that T, or a class between it and Component, overrides.
template <class T>
constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
            hooks |= kFixedUpdateHook;
        }
    } else {
        hooks |= kFixedUpdateHook;
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
            hooks |= kUpdateHook;
        }
    } else {
        hooks |= kUpdateHook;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
            hooks |= kLateUpdateHook;
        }
    } else {
        hooks |= kLateUpdateHook;
    }
    return hooks;
}

}  // namespace detail
}  // namespace engine
