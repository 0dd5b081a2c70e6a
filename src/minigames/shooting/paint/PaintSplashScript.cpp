/*
 * Dresses a new splash once, in Start: it picks a drawing and its sorting order, then a sound, and
 * a hit also restarts the wobble. IsMiss decides the order, the sound and the wobble, so it must
 * be set before Start runs.
 */
#include "minigames/shooting/paint/PaintSplashScript.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/shooting/paint/PaintTuning.h"

namespace minigames {

// Start, not Awake: the ball parents the splash to its target right after making it.
void PaintSplashScript::Start() {
    if (SR.IsValid() && !SplashImg.empty()) {
        // Range leaves out its upper bound: three drawings give an index from 0 to 2.
        SR->SetSprite(
            SplashImg[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SplashImg.size())))]);
        SR->SetSortingOrder(IsMiss ? kPaint.missSplashOrder : kPaint.hitSplashOrder);
    }
    engine::AudioClipPtr clip = Misssound;
    if (!IsMiss) {
        clip = HitSound[static_cast<size_t>(engine::Random::Range(0, 2))];
        if (auto* target = GetGameObject().GetComponentInParent<engine::Animation>()) {
            target->Restart("TargetHitAnimation");
        }
    }
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

}  // namespace minigames
