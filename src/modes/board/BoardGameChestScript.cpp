/*
 * Grows the chest from nothing to NewScale frame by frame, and on the first OpenChest swaps the
 * lid, then queues three sounds and the removal of the object. The delays all count from that
 * call, so the chest must stay alive until kGoneAt for them to play.
 */
#include "modes/board/BoardGameChestScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace modes {

void BoardGameChestScript::Awake() {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void BoardGameChestScript::Update() {
    const glm::vec3 scale = GetTransform().LocalScale();
    if (scale == NewScale) {
        return;
    }
    // Each frame leaves 0.65 of the gap, which alone would never quite close; with the default
    // NewScale, the snap below ends the growth on the 16th step.
    glm::vec3 next = scale + (NewScale - scale) * kGrowShare;
    if (glm::all(glm::lessThan(glm::abs(NewScale - next), glm::vec3(0.001f)))) {
        next = NewScale;
    }
    GetTransform().SetLocalScale(next);
}

void BoardGameChestScript::OpenChest() {
    if (open_) {
        return;
    }
    open_ = true;
    engine::SetActive(Lid, false);
    engine::SetActive(OpenLid, true);
    engine::SetActive(Glow, true);
    Play(LockSound);
    Invoke(&BoardGameChestScript::PlayOpen, kOpenSoundAt);
    Invoke(&BoardGameChestScript::PlayClose, kCloseSoundAt);
    Invoke(&BoardGameChestScript::PlayWoosh, kWooshAt);
    Invoke(&BoardGameChestScript::Remove, kGoneAt);
}

void BoardGameChestScript::PlayOpen() {
    Play(OpenSound);
}

void BoardGameChestScript::PlayClose() {
    Play(CloseSound);
}

void BoardGameChestScript::PlayWoosh() {
    Play(Woosh);
}

void BoardGameChestScript::Remove() {
    engine::Destroy(&GetGameObject());
}

void BoardGameChestScript::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

}  // namespace modes
