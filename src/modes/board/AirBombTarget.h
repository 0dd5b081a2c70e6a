#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace modes {

// The air attack's cross-hair: the seat's stick steers it over the zoomed-out board and a tap
// calls the plane from one of the spawn points to bomb the spot.
class AirBombTarget : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> MySprites;
    engine::Template PlanePrefab;
    float MoveSpeed = 5.0f;
    float ClickTimer = 0.0f;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    std::vector<engine::ObjectRef> SpawnPoints;
    engine::ObjectRef Player;  // the pawn that used the bonus

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CallPlane();
};

}  // namespace modes
