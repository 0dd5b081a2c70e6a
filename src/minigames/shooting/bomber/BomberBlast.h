#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/pools/IPolledObject.h"

namespace minigames {

class BomberFloor;

// A blast from the "Explosion" pool: a trigger tagged "Box" the size of a tile that is the end of
// any figure it touches. It replays its fire and smoke on every hand-out, keeps its tile unsafe for
// the bots while it lasts and goes back to its pool after its short life.
class BomberBlast : public engine::Component, public shell::IPolledObject {
public:
    engine::Ref<BomberFloor> Floor;
    float life = 0.0f;

    void OnObjectSpawn() override;
    void OnDisable() override;

    // The tile the blast stands on, counted unsafe until the blast is over.
    void Cover(int tile);

private:
    void Finish();
    void Uncover();
    int tile_ = -1;
};

}  // namespace minigames
