/*
 * Alternates between a dark phase and a lit one. FixedUpdate counts up to NeedTimer, switches the
 * layers off, clears the players' scores and targets, and schedules ActivateNewLayer, which draws
 * the next waiting time and lights a layer.
 */
#include "minigames/arena/basketball/PointLayerActivator.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/arena/basketball/BasketballPlayer.h"
#include "minigames/arena/basketball/BasketballTuning.h"

namespace minigames {

void PointLayerActivator::FixedUpdate() {
    ChangeTimer += engine::Time::DeltaTime();
    if (ChangeTimer < NeedTimer) {
        return;
    }
    ChangeTimer = 0.0f;
    if (!IsFirstChange) {
        if (Anim.IsValid()) {
            Anim->SetEnabled(false);
        }
        for (const engine::ObjectRef& object : AnimObjects) {
            engine::SetActive(object, false);
        }
        // The opening animation is switched off just once, at the first change; later rounds skip
        // this block.
        IsFirstChange = true;
    }
    for (const engine::ObjectRef& layer : PointLayer) {
        engine::SetActive(layer, false);
    }
    for (const auto& player : PlayerScript) {
        if (player.IsValid()) {
            player->ScoreCount = 0;
            player->targetTransformPosition.reset();
        }
    }
    Invoke(&PointLayerActivator::ActivateNewLayer, kBasketball.layerGap);
}

void PointLayerActivator::ActivateNewLayer() {
    NeedTimer = engine::Random::Range(kBasketball.layerMin, kBasketball.layerMax);
    if (PointLayer.empty()) {
        return;
    }
    // The upper bound is left out, so k is a valid index: three layers give 0, 1 or 2, and PosNum
    // becomes 1, 2 or 3.
    const int k = engine::Random::Range(0, static_cast<int>(PointLayer.size()));
    engine::SetActive(PointLayer[static_cast<size_t>(k)], true);
    for (const auto& player : PlayerScript) {
        if (player.IsValid()) {
            player->PosNum = k + 1;
            player->SetPosition();
        }
    }
}

}  // namespace minigames
