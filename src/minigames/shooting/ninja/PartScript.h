#pragma once

#include "minigames/shooting/ninja/NinjaPart.h"

namespace minigames {

// The torso or head: a shuriken or laser costs 20 with a spark, a punch 5, a kick 7 (the torso
// takes no kicks).
class PartScript : public NinjaPart {
public:
    bool IsTorso = false;

protected:
    void React(const std::string& tag) override;
};

}  // namespace minigames
