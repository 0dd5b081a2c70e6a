/*
 * Keeps the registered renderers and cameras and turns them into one sorted draw list. OnRender
 * moves the renderers on by the frame's delta time; BuildWorldList separately has them append
 * items to unsorted_, which SortList then copies into list_ in drawing order. The returned list is
 * the member list_, so the next build overwrites it.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem& RenderSystem::Get() {
    return Engine::Current().GetOrAddSystem<RenderSystem>();
}

void RenderSystem::SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    // measurer_ is never left null here, because Measurer() dereferences it without a check.
    measurer_ = measurer ? std::move(measurer) : std::make_shared<TextMeasurer>();
    ++measurerVersion_;
}

void RenderSystem::Register(Renderer& renderer) {
    if (renderer.slot_ != SIZE_MAX) {
        return;
    }
    renderer.slot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    const size_t slot = renderer.slot_;
    if (slot == SIZE_MAX) {
        return;
    }
    // Order in this list does not matter: the draw list is sorted by sequence.
    renderers_[slot] = renderers_.back();
    // The moved renderer must learn its new place, or its own Unregister would later remove the
    // wrong entry.
    renderers_[slot]->slot_ = slot;
    renderers_.pop_back();
    // Comes last: when the renderer is itself the back entry, the line that updates the moved slot
    // has just written to this one.
    renderer.slot_ = SIZE_MAX;
}

void RenderSystem::Register(Camera& camera) {
    cameras_.push_back(&camera);
}

void RenderSystem::Unregister(Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderSystem::TintGroupChanged(int delta) {
    tintGroups_ += delta;
    ++tintEpoch_;
}

Camera* RenderSystem::MainCamera() const {
    // With several tagged cameras, the one registered first wins.
    for (Camera* camera : cameras_) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

void RenderSystem::OnRender() {
    const float delta = Time::DeltaTime();
    for (Renderer* renderer : renderers_) {
        renderer->Advance(delta);
    }
}

void RenderSystem::OnSceneLoading() {
    nextSeed_ = 0;
}

const RenderList& RenderSystem::BuildWorldList(float aspect) {
    unsorted_.Clear();
    list_.view = ViewFor(aspect);
    for (Renderer* renderer : renderers_) {
        renderer->AppendTo(unsorted_);
    }
    SortList();
    return list_;
}

RenderView RenderSystem::ViewFor(float aspect) const {
    if (const Camera* camera = MainCamera()) {
        return camera->View(aspect);
    }
    RenderView view;
    if (aspect > 0.0f) {
        // An aspect of 2 gives a half width of 10 from the default half height of 5; zero or below
        // keeps the default width.
        view.halfWidth = view.halfHeight * aspect;
    }
    return view;
}

void RenderSystem::SortList() {
    keys_.clear();
    for (size_t i = 0; i < unsorted_.items.size(); ++i) {
        const RenderItem& item = unsorted_.items[i];
        // Layer in the high half, the order shifted to unsigned below it: one compare sorts both.
        const uint64_t order = static_cast<uint64_t>(static_cast<int64_t>(item.sortingOrder) + INT32_MAX + 1);
        keys_.push_back(SortKey{(static_cast<uint64_t>(item.sortingLayer) << 32) | order, item.sequence,
                                static_cast<uint32_t>(i)});
    }
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layerAndOrder != b.layerAndOrder) {
            return a.layerAndOrder < b.layerAndOrder;
        }
        // std::sort is not stable, so the index keeps items of one renderer, which share a
        // sequence, in the order they were appended.
        return a.sequence != b.sequence ? a.sequence < b.sequence : a.index < b.index;
    });
    list_.items.clear();
    for (const SortKey& key : keys_) {
        list_.items.push_back(unsorted_.items[key.index]);
    }
    // Points and particles are referenced by offset, so they move over as they are.
    list_.points.swap(unsorted_.points);
    // The swap hands last build's buffers to unsorted_, which the next BuildWorldList clears
    // before filling.
    list_.particles.swap(unsorted_.particles);
}

}  // namespace engine
