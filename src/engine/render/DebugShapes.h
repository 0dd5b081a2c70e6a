#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/Color.h"

namespace engine {

// An outline the debug overlay draws in world units: a collider, a trigger, a path.
struct DebugShape {
    enum class Kind { Circle, Polygon, Polyline };
    Kind kind = Kind::Polygon;
    glm::vec2 center{0.0f};  // circles
    float radius = 0.0f;     // circles
    std::vector<glm::vec2> points{};
    Color color = Color::White();
};

// What the debug overlay (F3) draws besides object names: systems that have shapes to show (the
// physics module's colliders and triggers) add a provider, asked only while the overlay is shown.
// Reached through DebugShapes::Get().
class DebugShapes final : public EngineSystem {
public:
    static constexpr Color kColliderColor{0.3f, 1.0f, 0.4f, 1.0f};
    static constexpr Color kTriggerColor{1.0f, 0.85f, 0.2f, 1.0f};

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
