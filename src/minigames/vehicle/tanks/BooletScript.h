#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"

namespace minigames {

// A shell (and the turret's and the laser's shots): it flies straight from where it was made and
// goes off at the first thing it touches. A tank is destroyed unless, in the flag mode, it is of
// the shell's own team; a base lets the shell fly on. The shell's name is its shooter's, which is
// how a kill is credited.
class BooletScript : public engine::Component {
public:
    float Speed = 8.0f;
    engine::Template ExplosionPrefab;
    engine::Template HolePrefab;  // a crater where it went off; none for shots that leave none
    int BulletTeamId = 0;         // the shooter's team in the flag mode, else 0

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool spent_ = false;
};

}  // namespace minigames
