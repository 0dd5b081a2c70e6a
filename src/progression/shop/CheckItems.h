#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace progression {

// Refreshes the colour, car, tank and hat items after a change made outside the shop's own
// taps (a gift that hands out an item).
class CheckItems : public engine::Component {
public:
    std::vector<engine::ObjectRef> ColorItems;
    std::vector<engine::ObjectRef> CarItems;
    std::vector<engine::ObjectRef> TankItems;
    std::vector<engine::ObjectRef> HatItems;

    void CheckBuy();
};

}  // namespace progression
