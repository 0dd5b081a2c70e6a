#pragma once

#include "engine/core/Component.h"

namespace minigames {

// A laser bolt: straight on along its right axis at 25 a second, gone once it leaves the view.
class LaserBulletScript : public engine::Component {
public:
    void Update() override;
};

}  // namespace minigames
