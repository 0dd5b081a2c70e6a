#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

class Camera;
class Renderer;

// The world's presentation models: the sprite library, the sorting layers, the text measurer, the
// enabled renderers and cameras. Each frame's render step moves trails and particles on; the draw
// list is built only when a backend asks for it. Reached through RenderSystem::Get().
class RenderSystem final : public EngineSystem {
public:
    static RenderSystem& Get();

    SpriteLibrary& Sprites() { return sprites_; }
    SortingLayers& Layers() { return layers_; }

    // The backend's font metrics; nullptr goes back to the estimate.
    void SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);
    const TextMeasurer& Measurer() const { return *measurer_; }
    // Bumped when the measurer changes, so laid-out texts lay themselves out again.
    uint64_t MeasurerVersion() const { return measurerVersion_; }

    // The draw list for the main camera on a view of `aspect` (width / height), back to front.
    const RenderList& BuildWorldList(float aspect);
    // What the main camera shows at this aspect (width over height); without a camera, the
    // default view widened to it.
    RenderView ViewFor(float aspect) const;
    const RenderList& WorldList() const { return list_; }

    // The enabled camera on an active object tagged "MainCamera", or nullptr.
    Camera* MainCamera() const;

    void OnRender() override;
    void OnSceneLoading() override;

    uint64_t NextSequence() { return nextSequence_++; }
    // Seeds for particle systems that set none: counted from each scene load, so a scene plays
    // the same effects every time it is loaded.
    uint32_t NextSeed() { return ++nextSeed_; }

    // Tint groups change which colour a renderer takes; renderers look their group up again when
    // this changes or their transform does.
    uint64_t TintEpoch() const { return tintEpoch_; }
    bool HasTintGroups() const { return tintGroups_ > 0; }

private:
    friend class Renderer;
    friend class Camera;
    friend class TintGroup;
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void TintGroupChanged(int delta);
    void SortList();

    SpriteLibrary sprites_;
    SortingLayers layers_;
    std::shared_ptr<const TextMeasurer> measurer_ = std::make_shared<TextMeasurer>();
    uint64_t measurerVersion_ = 1;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    RenderList list_;
    RenderList unsorted_;
    struct SortKey {
        uint64_t layerAndOrder{};
        uint64_t sequence{};
        uint32_t index{};
    };
    std::vector<SortKey> keys_;
    uint64_t nextSequence_ = 1;
    uint32_t nextSeed_ = 0;
    uint64_t tintEpoch_ = 1;
    int tintGroups_ = 0;
};

}  // namespace engine
