#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace modes {

class BoardPlayer;

// A seat's bag of board bonuses: how many of each of the seven it holds, stored at every change
// under "BoardBonus" + slot + its object name ("BonusRed" ...), so the bag survives the mini-games.
// It shows each kind held in its slot of the bag panel and hands a chosen bonus to the pawn.
class BordBonusController : public engine::Component {
public:
    static constexpr int kSlots =
        7;  // 0 launcher, 1 health, 2 shield, 3 bomb car, 4 teleport, 5 air bomb, 6 rocket
    enum Kind { Launcher, Health, Shield, BombCar, Teleport, AirBomb, Rocket };

    std::array<int, kSlots> BonusCount{};
    int Num = 0;  // the kind of the last change
    std::array<engine::ObjectRef, kSlots> BonusImg;
    std::array<engine::Ref<engine::Text>, kSlots> BonusCountText;
    engine::ObjectRef InventoryPanel;
    engine::ObjectRef EmptyText;  // shown in the open bag while it holds nothing
    engine::Ref<modes::BoardPlayer> BoardPlayer;
    engine::Template AddBonusPrefab;
    engine::Ref<engine::Image> WinBonusImg;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr BonusSound;
    engine::AudioClipPtr BonusPrefabSound;

    void Awake() override;
    void Start() override;

    // One random bonus for stopping on a bonus cell, shown popping up over the pawn; its kind.
    int AddBonus();
    // One random bonus for a first or second place, shown in the seat's result row; its kind.
    int AddWinBonus();
    int Total() const;

    // Uses one bonus of the kind: its pawn action, then one fewer in the bag. An empty kind
    // neither acts nor sounds.
    void UseBonus(int kind);
    void Bonus1() { UseBonus(Launcher); }
    void Bonus2() { UseBonus(Health); }
    void Bonus3() { UseBonus(Shield); }
    void Bonus4() { UseBonus(BombCar); }
    void Bonus5() { UseBonus(Teleport); }
    void Bonus6() { UseBonus(AirBomb); }
    void Bonus7() { UseBonus(Rocket); }
    void RemoveBonus();

    std::string KeyOf(int slot) const;
    static std::string PictureOf(int slot) { return "BoardBonus" + std::to_string(slot); }

private:
    void Store(int slot);
    void ShowSlot(int slot);
    void Act(int kind);
};

}  // namespace modes
