#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace modes {

// The cup chest: it grows in where the controller places it and opens when a pawn takes a cup.
class BoardGameChestScript : public engine::Component {
public:
    static constexpr float kGrowShare = 0.35f;  // of the remaining way, each frame
    static constexpr float kOpenSoundAt = 0.9f;
    static constexpr float kCloseSoundAt = 3.5f;
    static constexpr float kWooshAt = 4.0f;
    static constexpr float kGoneAt = 4.5f;

    glm::vec3 NewScale{0.7531887f};
    engine::ObjectRef Lid;      // shown closed
    engine::ObjectRef OpenLid;  // shown once opened
    engine::ObjectRef Glow;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr LockSound;
    engine::AudioClipPtr OpenSound;
    engine::AudioClipPtr CloseSound;
    engine::AudioClipPtr Woosh;

    void Awake() override;
    void Update() override;

    void OpenChest();
    bool IsOpen() const { return open_; }

    void PlayOpen();
    void PlayClose();
    void PlayWoosh();
    void Remove();

private:
    void Play(const engine::AudioClipPtr& clip);

    bool open_ = false;
};

}  // namespace modes
