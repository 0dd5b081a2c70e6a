#pragma once

#include "engine/core/Component.h"

namespace minigames {

// The side a flag ("Money") or a base ("car") belongs to: 1 Red with Yellow, 2 Blue with Green.
class FlagIdScript : public engine::Component {
public:
    int MyID = 1;
};

}  // namespace minigames
