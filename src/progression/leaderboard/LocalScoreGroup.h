#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace progression {

class LocalScore;

// The seat score table: the four seats of this device ranked by "RedScore" ... "YellowScore",
// highest first; equal scores keep seat order.
class LocalScoreGroup : public engine::Component {
public:
    std::vector<engine::Ref<LocalScore>> Scores;  // in seat order
    std::vector<engine::ObjectRef> Players;       // the row objects, in list order
    engine::ObjectRef ContentTransform;           // the rows' container
    std::vector<int> scores;

    void Start() override;

    // Sorts the rows, numbers them and alternates their line colours.
    void GetPos();
};

}  // namespace progression
