#pragma once

#include "engine/core/Component.h"

namespace shell {

// Puts a winner display flat on the picture plane (z = 0) once when it shows.
class PlayerWinTransform : public engine::Component {
public:
    void Start() override;
};

}  // namespace shell
