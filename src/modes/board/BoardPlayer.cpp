#include "modes/board/BoardPlayer.h"

#include <algorithm>
#include <string>

namespace modes {

void BoardPlayer::RestoreHealth() {
    Health = kFullHealth;
    SetHealthBar();
    if (KeysCount > kKeysAfterCemetery) {
        KeysCount = kKeysAfterCemetery;
        if (engine::Text* text = KeysText.Get()) {
            text->SetText(std::to_string(KeysCount));
        }
    }
}

void BoardPlayer::SetHealthBar() {
    engine::GameObject* bar = HealthBar.Get();
    if (bar == nullptr) {
        return;
    }
    engine::Transform& transform = bar->GetTransform();
    glm::vec3 scale = transform.LocalScale();
    scale.x = std::clamp(Health / kFullHealth, 0.0f, 1.0f);
    transform.SetLocalScale(scale);
}

}  // namespace modes
