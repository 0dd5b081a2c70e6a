#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace modes {

class BoardPlayerBonus;

// The bomb car: the seat's stick drives it while its pawn counts down; a tap blows it up at once.
class BombCarScript : public engine::Component {
public:
    float MoveSpeed = 3.5f;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float ClickTimer = 0.0f;
    bool IsMove = false;
    float RotationAngle = 0.0f;
    engine::AudioClipPtr CarEngine;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<BoardPlayerBonus> BoardPlayer;  // the pawn that drives it

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void StopEngine();
};

}  // namespace modes
