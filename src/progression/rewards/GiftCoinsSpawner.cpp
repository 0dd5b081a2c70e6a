/*
 * Each activation starts a new Burst, which builds the coins one by one and places them where the
 * spawner stands. With the waits alone, the last coin comes 0.3 + 29 * 0.02 = 0.88 s after the
 * start.
 */
#include "progression/rewards/GiftCoinsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/rewards/RewardShow.h"

namespace progression {

void GiftCoinsSpawner::OnEnable() {
    StartCoroutine(Burst());
}

engine::Routine GiftCoinsSpawner::Burst() {
    co_await engine::WaitForSeconds(kFirstDelay);
    for (int i = 0; i < kCoins; ++i) {
        if (CoinsPrefab) {
            engine::GameObject* coin = CoinsPrefab.build();
            // Coins become siblings of the spawner, not its children.
            coin->GetTransform().SetParent(GetGameObject().GetTransform().Parent(), false);
            if (auto* rect = coin->GetComponent<engine::RectTransform>()) {
                if (auto* own = GetGameObject().GetComponent<engine::RectTransform>()) {
                    // An anchored position is measured from the anchors, so both are copied to
                    // land on the same spot.
                    rect->SetAnchors(own->AnchorMin(), own->AnchorMax());
                    rect->SetAnchoredPosition(own->AnchoredPosition());
                }
            }
            ++Spawned;
        }
        // Outside the template check: the sound plays even when no coin is built.
        RewardShow::Play(Source, CoinsSound);
        co_await engine::WaitForSeconds(kInterval);
    }
}

}  // namespace progression
