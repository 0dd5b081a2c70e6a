#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace minigames {

class NinjaScript;

// A body part of a fighter that reacts to what hits it: once its cooldown has run (0.5 s since
// its last reaction), a touch by another fighter's limb or shuriken, or by any laser, is handed to
// React with the other collider's tag; every reaction, even one that does nothing, restarts the
// cooldown. A part carries its fighter's name, so the fighter's own limbs and shurikens are told apart.
class NinjaPart : public engine::Component {
public:
    float DamageTimer = 0.0f;
    engine::Ref<minigames::NinjaScript> NinjaScript;
    engine::Template StarPrefab;

    void Awake() override;
    // Finds its fighter and hands it its clock: DamageTimer runs on frame time from then on.
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Runs the reaction of a touch by a collider of this tag and object name, cooldown allowing.
    void Touched(const std::string& tag, const std::string& name);

protected:
    virtual void React(const std::string& tag) = 0;
    virtual bool Ignores() const { return false; }
    void Star();
};

}  // namespace minigames
