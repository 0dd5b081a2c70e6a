#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"

namespace shell {

// Gives the particle system on its object the seat's palette colour when it starts; black is
// always drawn as a grey (135 in the rhythm game, else 75).
class ParticleColorCheck : public engine::Component {
public:
    std::string PlayerKey;  // "ColorRed" ... "ColorYellow"
    int ColorCount = 0;
    bool IsRythmGame = false;
    engine::Color NewColor = engine::Color::White();

    void Start() override;

private:
    engine::Ref<engine::ParticleSystem> PS;
};

}  // namespace shell
