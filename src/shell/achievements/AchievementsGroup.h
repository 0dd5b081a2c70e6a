#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

class AchievementsScript;

// The list of achievement cards, kept in order of state: rewards taken first, then rewards
// waiting, then locked cards; cards of equal state keep their order.
class AchievementsGroup : public engine::Component {
public:
    std::vector<engine::Ref<AchievementsScript>> AS;
    std::vector<engine::ObjectRef> Achievements;

    void OnEnable() override;

    void CloseAchivments();
    void GetPos();
};

}  // namespace shell
