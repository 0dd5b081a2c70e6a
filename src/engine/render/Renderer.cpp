/*
 * Shared part of the renderers: it ties registration to enabling and caches the sorting layer
 * index and world placement behind version numbers. MakeItem fills in the fields that SortList
 * orders by, leaving the rest to the caller.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer(std::string sortingLayer, int sortingOrder)
    : system_(&RenderSystem::Get()),
      sortingLayer_(std::move(sortingLayer)),
      sortingOrder_(sortingOrder),
      sequence_(system_->NextSequence()) {}

Renderer::~Renderer() {
    // Catches a renderer destroyed while still registered, which would leave a dangling pointer in
    // the system's list.
    if (slot_ != SIZE_MAX) {
        system_->Unregister(*this);
    }
}

void Renderer::SetSortingLayer(std::string name) {
    if (name != sortingLayer_) {
        sortingLayer_ = std::move(name);
        // Makes the cached index stale, so the next SortingLayerIndex looks up the new name as
        // long as the layer list's version is not 0.
        layerVersion_ = 0;
    }
}

int Renderer::SortingLayerIndex() const {
    SortingLayers& layers = system_->Layers();
    if (layerVersion_ != layers.Version()) {
        layerIndex_ = layers.IndexOf(sortingLayer_);
        layerVersion_ = layers.Version();
    }
    return layerIndex_;
}

void Renderer::OnEnable() {
    system_->Register(*this);
}

void Renderer::OnDisable() {
    system_->Unregister(*this);
}

const Affine2D& Renderer::WorldPlacement() const {
    const Transform& transform = GetTransform();
    const uint64_t version = transform.Version();
    // The flag forces the first computation even if the transform's version equals the initial 0.
    if (!placementValid_ || version != placementVersion_) {
        placement_ = Affine2D::OfTransform(transform);
        placementVersion_ = version;
        placementValid_ = true;
    }
    return placement_;
}

RenderItem Renderer::MakeItem(RenderItemKind kind) const {
    RenderItem item;
    item.kind = kind;
    item.sortingLayer = SortingLayerIndex();
    item.sortingOrder = sortingOrder_;
    item.sequence = sequence_;
    item.source = this;
    return item;
}

}  // namespace engine
