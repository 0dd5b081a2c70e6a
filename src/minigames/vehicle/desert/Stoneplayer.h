#pragma once

#include <string>

#include "minigames/vehicle/desert/RollingStone.h"

namespace minigames {

// A stone launched for a seat that is out: pushed along its right axis all the time and, for a
// person, steered up and down with that seat's stick.
class Stoneplayer : public RollingStone {
public:
    std::string VertivcalAxys;
    bool IsAIPlayer = false;
    float ForcePower = kSnow.pushForce;
    float MoveSpeed = kSnow.steerSpeed;

    void Start() override;
    void Update() override;
};

}  // namespace minigames
