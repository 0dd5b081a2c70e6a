/*
 * Turns a trigger touch into a mark on the controller and, unless isAnimation shows that a flash
 * is still running, a clank and a short colour change.
 */
#include "minigames/arena/ufo/PoolGameWalls.h"

#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arena/ufo/PoolGameController.h"
#include "minigames/arena/ufo/UfoTuning.h"

namespace minigames {

void PoolGameWalls::Start() {
    StartCoroutine(ReadColours());
}

// The resting colour is taken from the sprite half a second after the start and replaces the one
// set by the scene.
engine::Routine PoolGameWalls::ReadColours() {
    co_await engine::WaitForSeconds(0.5f);
    if (MySprite.IsValid()) {
        FirstColor = MySprite->GetColor();
    }
    SecondColor = engine::Color::White();
}

void PoolGameWalls::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag("Player") && !object.CompareTag("Ball")) {
        return;
    }
    // Recorded ahead of the isAnimation check in PlayAnim, so a touch during a flash still counts.
    if (Controller.IsValid()) {
        Controller->IsTouch = true;
    }
    PlayAnim();
}

void PoolGameWalls::PlayAnim() {
    if (isAnimation) {
        return;
    }
    isAnimation = true;
    StartCoroutine(Flash());
    // The upper bound is left out, so the draw is 1 or 2 and either sound is equally likely.
    const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Sound1 : Sound2;
    if (MySource.IsValid() && clip) {
        MySource->PlayOneShot(clip);
    }
}

engine::Routine PoolGameWalls::Flash() {
    co_await engine::WaitForSeconds(kUfo.wallFlashWait);
    if (MySprite.IsValid()) {
        MySprite->SetColor(SecondColor);
    }
    co_await engine::WaitForSeconds(kUfo.wallFlashLength);
    if (MySprite.IsValid()) {
        MySprite->SetColor(FirstColor);
    }
    isAnimation = false;
}

}  // namespace minigames
