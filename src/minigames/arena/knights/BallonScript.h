#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/knights/KnightsTuning.h"
#include "shell/pools/IPolledObject.h"

namespace minigames {

class BallonsController;

// One balloon of the knights arena: it drifts in a straight line, turns away from whatever it
// bumps into, and shows its seat's colour (or the bonus taker's while a bonus lasts).
class BallonScript : public engine::Component, public shell::IPolledObject {
public:
    int PlayerNum = 0;
    bool IsRainbow = false;
    float Speed = kKnights.balloonSpeed;
    engine::Ref<engine::SpriteRenderer> MySprite;
    engine::Ref<engine::Animation> Anim;
    glm::vec3 MyDir{1.0f, 0.0f, 0.0f};
    int ColorCount = 0;
    engine::Color NewColor = engine::Color::White();
    engine::Color BonusColor = engine::Color::White();
    int BonusNum = 0;
    bool IsBonus = false;
    engine::Ref<::minigames::BallonsController> BallonsController;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnObjectSpawn() override;

    void GetMyColor();
    void SetBonus();
    void ResetColor();
    void ResetBonusColor();

private:
    void Show(int seat, engine::Color* into);
    bool registered_ = false;
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace minigames
