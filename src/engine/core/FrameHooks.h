/*
 * Works out at compile time which per-frame and physics callbacks a component type overrides, and
 * packs the answers into bit masks. The address of an inherited member has the type of the class
 * that declares it, so any type other than a pointer to Component's own member means an override
 * somewhere below Component. GameObject::AddComponent evaluates both functions for the concrete
 * type and stores the masks on the new component.
 */
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Collider2D;
class Component;
struct Collision2D;

namespace detail {

// Each hook has its own bit, so one mask can hold several: FixedUpdate with LateUpdate is 1 | 4 =
// 5.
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
        // The address cannot be taken here, as with a private or overloaded FixedUpdate. Counting
        // it as overridden may report a hook needlessly but does not miss one.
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

enum class PhysicsHook : uint8_t { CollisionEnter = 1, CollisionStay = 2, TriggerStay = 4 };

// The physics callbacks T listens for: those it (or a class between it and Component) overrides.
template <class T>
constexpr uint8_t PhysicsHooksOf() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::OnCollisionEnter2D; }) {
        // This signature has to match Component's declaration exactly; if the two differed, every
        // component would appear to listen.
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D),
                                      void (Component::*)(const Collision2D&)>) {
            hooks |= static_cast<uint8_t>(PhysicsHook::CollisionEnter);
        }
    } else {
        hooks |= static_cast<uint8_t>(PhysicsHook::CollisionEnter);
    }
    if constexpr (requires { &T::OnCollisionStay2D; }) {
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay2D),
                                      void (Component::*)(const Collision2D&)>) {
            hooks |= static_cast<uint8_t>(PhysicsHook::CollisionStay);
        }
    } else {
        hooks |= static_cast<uint8_t>(PhysicsHook::CollisionStay);
    }
    if constexpr (requires { &T::OnTriggerStay2D; }) {
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>) {
            hooks |= static_cast<uint8_t>(PhysicsHook::TriggerStay);
        }
    } else {
        hooks |= static_cast<uint8_t>(PhysicsHook::TriggerStay);
    }
    return hooks;
}

}  // namespace detail
}  // namespace engine
