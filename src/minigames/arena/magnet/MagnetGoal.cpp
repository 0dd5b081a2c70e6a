/*
 * Turns an item's arrival into effects, a lower item count and points. MagnetBall calls one of
 * three entry points by kind; each plays its effect first, then Deliver books the item, and the
 * popup appears only if the score was accepted.
 */
#include "minigames/arena/magnet/MagnetGoal.h"

#include "engine/render/TextRenderer.h"
#include "minigames/arena/magnet/MagnetGameController.h"
#include "shell/camera/CameraShake.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/pools/PooledEffect.h"
#include "shell/seats/CandyTextColor.h"

namespace minigames {

void MagnetGoal::Start() {
    objectPooler = shell::ObjectPoller::Instance;
    if (CandyTextColor.IsValid()) {
        CandyTextColor->GetColor();
    }
}

bool MagnetGoal::Deliver(int points) {
    if (!Controller.IsValid()) {
        return false;
    }
    // Lowered before the score is tried, so the count stays right even when AddScore turns the
    // points down.
    --Controller->BallsCount;
    return Controller->AddScore(MyCount, points);
}

void MagnetGoal::ShowPopup(const char* text) {
    if (CandyTextColor.IsValid() && CandyTextColor->MyText.IsValid()) {
        CandyTextColor->MyText->SetText(text);
    }
    if (Prefab.IsValid()) {
        Prefab->SetActive(true);
        if (auto* effect = Prefab->GetComponent<shell::PooledEffect>()) {
            // The popup belongs to the goal and does not come from the pool, so its spawn hook is
            // called by hand.
            effect->OnObjectSpawn();
        }
    }
}

void MagnetGoal::SetGoal() {
    if (Anim.IsValid()) {
        Anim->Restart("MagnetLightGoatAnimation");
    }
    if (Deliver(kMagnet.ballPoints)) {
        // The text is written apart from kMagnet.ballPoints, so a new value has to be entered in
        // both.
        ShowPopup("+35");
    }
}

void MagnetGoal::SetGoldGoal() {
    if (Anim.IsValid()) {
        Anim->Restart("MagnetLightGoatAnimation");
    }
    if (Deliver(kMagnet.goldPoints)) {
        ShowPopup("+50");
    }
}

void MagnetGoal::SetBomb() {
    if (objectPooler.IsValid()) {
        objectPooler->SpawnFromPool("Explosion", GetTransform().Position(), GetTransform().Rotation());
    }
    if (CameraShake.IsValid()) {
        CameraShake->shakeDuration = kMagnet.shakeLength;
    }
    if (Deliver(kMagnet.bombPoints)) {
        ShowPopup("-100");
    }
}

}  // namespace minigames
