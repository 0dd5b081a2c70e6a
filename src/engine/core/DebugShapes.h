#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"

namespace engine {

// An outline the debug overlay draws in world units. It says what the outline is; the overlay
// picks the colour for each role.
struct DebugShape {
    enum class Kind { Circle, Polygon, Polyline };
    enum class Role { Collider, Trigger };
    Kind kind = Kind::Polygon;
    glm::vec2 center{0.0f};  // circles
    float radius = 0.0f;     // circles
    std::vector<glm::vec2> points{};
    Role role = Role::Collider;
};

// What the debug overlay (F3) draws besides object names: systems that have shapes to show (the
// physics module's colliders and triggers) add a provider, asked only while the overlay is shown.
// It lives in core so that a module offers its shapes without knowing who draws them.
// Reached through DebugShapes::Get().
class DebugShapes final : public EngineSystem {
public:
    using Provider = std::function<void(std::vector<DebugShape>& out)>;

    static DebugShapes& Get();

    // Returns an id for RemoveProvider.
    int AddProvider(Provider provider);
    void RemoveProvider(int id);
    // Every provider's shapes now, in the order the providers were added.
    const std::vector<DebugShape>& Collect();

private:
    struct Entry {
        int id = 0;
        Provider provider{};
    };
    std::vector<Entry> providers_;
    std::vector<DebugShape> shapes_;
    int nextId_ = 1;
};

}  // namespace engine
