#pragma once

#include "minigames/common/AmmoScript.h"

namespace minigames {

// A ninja pickup: the first fighter part that touches it takes it once, a health pack giving 15
// (no cap) and a shuriken pack throwing its stars; any other item just goes. Untouched it goes
// after 7-12 s.
class NinjaGameItemScript : public AmmoScript {
public:
    bool IsHealth = false;
    bool IsShurikan = false;
    bool IsFirstConnect = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace minigames
