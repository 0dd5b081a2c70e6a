#include "minigames/vehicle/tanks/TankShellRows.h"

#include "engine/core/GameObject.h"

namespace minigames {

engine::Ref<TankShellRows> TankShellRows::Instance;

void TankShellRows::Awake() {
    Instance = this;
}

void TankShellRows::Change(int seat, int amount) {
    if (Instance.IsValid() && seat >= 0 && seat < shell::kSeats) {
        Instance->BulletNum[static_cast<size_t>(seat)] += amount;
    }
}

void TankShellRows::Update() {
    for (size_t seat = 0; seat < shell::kSeats; ++seat) {
        // Only this component shows or hides the icons: a row is redone only when its count moved.
        if (BulletNum[seat] == shown_[seat]) {
            continue;
        }
        shown_[seat] = BulletNum[seat];
        for (int icon = 0; icon < kIcons; ++icon) {
            engine::SetActive(Icons[seat][static_cast<size_t>(icon)], icon < BulletNum[seat]);
        }
    }
}

}  // namespace minigames
