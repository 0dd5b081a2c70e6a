#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/pools/IPolledObject.h"

namespace minigames {

class PaintGameController;

// A paint ball from a seat's pool. Handed out, it leaves from rest with one push along its up
// axis. On a zone tagged "Track1", "Track2" or "Track3" it scores 10, 20 or 30 for its seat and
// leaves a splash stuck to what it hit; on a "Box" it only leaves the splash; anything else it
// flies through. Either way a ball that splashed goes back to its pool.
class PaintGameBulletScript : public engine::Component, public shell::IPolledObject {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    float ForcePower = 0.0f;
    int playerID = 0;
    engine::Template Splash;
    engine::Ref<PaintGameController> Controller;

    void Awake() override;
    void OnObjectSpawn() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The points a zone tag is worth: -1 for a tag that is not a zone.
    static int PointsFor(const engine::GameObject& zone);
};

}  // namespace minigames
