#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace progression {

// Moves the rate prompt's counter one step on each time its scene starts: 0 or 1 go up by one,
// 2 stays due, 3 (rated or refused) never changes.
class CheckRate : public engine::Component {
public:
    int RateCount = 0;

    void Start() override;

private:
    engine::Routine SetRate();
};

}  // namespace progression
