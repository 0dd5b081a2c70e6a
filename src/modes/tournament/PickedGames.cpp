/*
 * Fills a fixed list of scenes from the front and mirrors it in a row of pictures. GameCount is
 * both the number of picks and the next free index, so Pick and ClearLevels change just that state
 * and play a sound. Update then redraws the row from it through ShowPickedGames. StartGame loads
 * the entry at index 0, so a pick must come before it.
 */
#include "modes/tournament/PickedGames.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "shell/menu/MenuGame.h"

namespace modes {

void GamePicker::Update() {
    ShowPickedGames(Levelname, GameCount, Capacity(), Slots, CountText);
}

void GamePicker::Pick(const std::string& levelName) {
    if (!CanPick()) {
        return;
    }
    ++GameCount;
    PlaySound();
    // The count has already gone up, so the first pick lands at index 0. Capacity() must not
    // exceed the size of Levelname.
    Levelname[static_cast<size_t>(GameCount - 1)] = levelName;
}

void GamePicker::PlaySound() {
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
}

void GamePicker::ClearLevels() {
    if (!CanPick()) {
        return;
    }
    if (Source.IsValid() && ButtonSoundBack) {
        Source->PlayOneShot(ButtonSoundBack);
    }
    // The old names stay in Levelname; readers must stop at GameCount.
    GameCount = 0;
}

void GamePicker::StartGame() {
    engine::SceneManager::LoadScene(Levelname[0]);
}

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
        // With 3 picks and 5 slots shown, slots 0-2 get game pictures and slots 3-4 the empty one.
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
