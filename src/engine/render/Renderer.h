#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderList.h"

namespace engine {

class RenderSystem;

// Base of everything drawn in the world: a sorting layer and order, and the creation order that
// breaks ties. While enabled on an active object it is in the render system's list.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The layer's index, resolved once per change of name or of the layer list.
    int SortingLayerIndex() const;
    uint64_t Sequence() const { return sequence_; }

    // Adds what this renderer draws now; called by the render system while building the list.
    virtual void AppendTo(RenderList& list) = 0;
    // Moves time-based state (trails, particles) on by the scaled frame time.
    virtual void Advance(float /*deltaTime*/) {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer(std::string sortingLayer, int sortingOrder);

    // The object's world placement, recomputed only when its transform or an ancestor changed.
    const Affine2D& WorldPlacement() const;
    RenderItem MakeItem(RenderItemKind kind) const;
    RenderSystem& System() const { return *system_; }

private:
    friend class RenderSystem;

    RenderSystem* system_;
    size_t slot_ = SIZE_MAX;  // place in the system's list while registered
    std::string sortingLayer_;
    int sortingOrder_ = 0;
    uint64_t sequence_ = 0;
    mutable int layerIndex_ = 0;
    mutable uint64_t layerVersion_ = 0;
    mutable uint64_t placementVersion_ = 0;
    mutable bool placementValid_ = false;
    mutable Affine2D placement_;
};

}  // namespace engine
