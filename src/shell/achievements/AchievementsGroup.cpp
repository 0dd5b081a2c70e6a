#include "shell/achievements/AchievementsGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "shell/achievements/AchievementsScript.h"

namespace shell {

void AchievementsGroup::OnEnable() {
    // The cards read their states as they are switched on; sort once they all have.
    Invoke(&AchievementsGroup::GetPos, 0.1f);
}

void AchievementsGroup::CloseAchivments() {
    for (const engine::Ref<AchievementsScript>& card : AS) {
        if (card.IsValid()) {
            card->CloseAchive();
        }
    }
}

void AchievementsGroup::GetPos() {
    auto stateOf = [](const engine::ObjectRef& object) {
        const AchievementsScript* card =
            object.IsValid() ? object->GetComponent<AchievementsScript>() : nullptr;
        return card != nullptr ? card->AchieveNum : 0;
    };
    std::stable_sort(Achievements.begin(), Achievements.end(),
                     [&stateOf](const engine::ObjectRef& a, const engine::ObjectRef& b) {
                         return stateOf(a) > stateOf(b);
                     });
    for (const engine::ObjectRef& card : Achievements) {
        if (card.IsValid()) {
            // Each card in turn becomes the last child, so the children end in the sorted order.
            card->GetTransform().SetAsLastSibling();
        }
    }
}

}  // namespace shell
