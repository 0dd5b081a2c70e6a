#include "minigames/vehicle/tanks/HoleScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "minigames/vehicle/tanks/TankTuning.h"

namespace minigames {

void HoleScript::Update() {
    if (!Sprite.IsValid()) {
        return;
    }
    engine::Color colour = Sprite->GetColor();
    const float t = kTanks.craterFade;
    colour.r += (1.0f - colour.r) * t;
    colour.g += (1.0f - colour.g) * t;
    colour.b += (1.0f - colour.b) * t;
    colour.a -= colour.a * t;
    Sprite->SetColor(colour);
    // Nothing is left to see: the crater goes rather than piling up over a long round.
    if (colour.a < 0.02f) {
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
