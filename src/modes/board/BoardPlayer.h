#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/knockdown/RespawnHealth.h"
#include "shell/seats/ColorCountReceiver.h"

namespace modes {

// A seat's pawn on the Adventure board. So far only what the shared round machinery relies on:
// its palette number, and the health restore when it comes back from the cemetery.
class BoardPlayer : public engine::Component, public shell::ColorCountReceiver, public shell::RespawnHealth {
public:
    static constexpr float kFullHealth = 100.0f;
    static constexpr int kKeysAfterCemetery = 30;

    int KeysCount = 30;
    float Health = kFullHealth;
    engine::ObjectRef HealthBar;  // its horizontal scale shows Health / 100
    engine::Ref<engine::Text> KeysText;
    int ColorCount = 0;  // the seat's 1-based palette number, written by the seat colouring

    // Full health again, and never more than 30 keys.
    void RestoreHealth() override;
    void ReceiveColorCount(int colorCount) override { ColorCount = colorCount; }
    void SetHealthBar();
};

}  // namespace modes
