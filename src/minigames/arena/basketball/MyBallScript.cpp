/*
 * Drives the carried ball's bounce from one timer, Hittimer, which picks the size that Update
 * moves the image towards, and keeps the collider off from hiding the ball until a delay after it
 * is next shown.
 */
#include "minigames/arena/basketball/MyBallScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace minigames {

void MyBallScript::OnEnable() {
    // Starting at 0.3 instead of 0 puts the ball in the growing part of its cycle, with the first
    // bounce about 0.37 s later.
    Hittimer = kBasketball.stealGuard;
    Invoke(&MyBallScript::ColActive, kBasketball.stealGuard);
    if (BallImg.IsValid()) {
        BallImg->GetTransform().SetLocalScale(SmallScale);
    }
}

void MyBallScript::OnDisable() {
    if (Col.IsValid()) {
        Col->SetEnabled(false);
    }
}

void MyBallScript::ColActive() {
    // The check keeps a delayed call from switching the collider on while the ball is hidden.
    if (Col.IsValid() && GetGameObject().ActiveInHierarchy()) {
        Col->SetEnabled(true);
    }
}

void MyBallScript::Update() {
    const float dt = engine::Time::DeltaTime();
    if (BallImg.IsValid()) {
        engine::Transform& image = BallImg->GetTransform();
        image.SetLocalScale(glm::mix(image.LocalScale(), SizaCount == 1 ? SmallScale : BigScale, 0.25f));
        image.SetLocalEulerAngles(image.LocalEulerAngles() + glm::vec3(0.0f, 0.0f, 180.0f * dt));
    }
    Hittimer += dt;
    if (Hittimer >= kBasketball.dribbleEvery) {
        SizaCount = 1;
        Hittimer = 0.0f;
        if (Source.IsValid()) {
            const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 2 ? Ball1 : Ball2;
            if (clip) {
                Source->PlayOneShot(clip, 0.6f);
            }
        }
    } else if (Hittimer >= kBasketball.stealGuard) {
        // After a bounce the ball shrinks for 0.3 s, then grows until the timer reaches 0.6666.
        SizaCount = 0;
    }
}

}  // namespace minigames
