#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
class Transform;
}

namespace minigames {

// Tunnels: a car that drives into a trigger tagged "Teleport" comes out at the tunnel's exit (the
// trigger's child "Exit"), its trails cut so no line is drawn across the map, and a bot aims at
// the waypoint after the tunnel.
class TeleportScript : public engine::Component {
public:
    engine::Transform* TransformPoint = nullptr;  // the exit used when the tunnel names none
    engine::AudioClipPtr TeleportSound, TubeSound;
    std::vector<engine::Ref<engine::TrailRenderer>> Trails;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTrail();
};

}  // namespace minigames
