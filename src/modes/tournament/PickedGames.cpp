#include "modes/tournament/PickedGames.h"

#include "engine/core/GameObject.h"
#include "shell/menu/MenuGame.h"

namespace modes {

std::string GameIconOf(const std::string& scene) {
    const shell::MenuGame* game = shell::FindMenuGameByScene(scene);
    return game != nullptr ? game->icon : "Circle";
}

void ShowPickedGames(std::span<const std::string> picks, int picked, int slotsShown,
                     const std::vector<engine::Ref<engine::Image>>& slots,
                     const engine::Ref<engine::Text>& count) {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot].IsValid()) {
            continue;
        }
        const int index = static_cast<int>(slot);
        engine::GameObject& object = slots[slot]->GetGameObject();
        if (object.ActiveSelf() != (index < slotsShown)) {
            object.SetActive(index < slotsShown);
        }
        const std::string sprite =
            index < picked && slot < picks.size() ? GameIconOf(picks[slot]) : "PickSlot";
        if (slots[slot]->Sprite() != sprite) {
            slots[slot]->SetSprite(sprite);
        }
    }
    if (count.IsValid()) {
        std::string text = std::to_string(picked) + " / " + std::to_string(slotsShown);
        if (count->GetText() != text) {
            count->SetText(std::move(text));
        }
    }
}

}  // namespace modes
