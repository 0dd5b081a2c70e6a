#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace modes {

class BoardPlayer;
class BordBonusController;

// A seat's row on the results panel after a mini-game: its place, the keys that place pays
// (10, 8, 6, 4) and, for the first two places, a bonus for the bag.
class SetPlayerWinCount : public engine::Component {
public:
    engine::Ref<engine::Image> WinImage;
    engine::Ref<engine::Text> PlaceText;
    engine::Ref<engine::Text> KeyText;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> BonusText;
    engine::Ref<modes::BoardPlayer> BoardPlayer;
    engine::Ref<modes::BordBonusController> BordBonusController;
    std::string NameKey;
    std::string PlayerName;
    int PlaceGiven = -1;

    void Awake() override;

    void Place(int place);
    void Place1() { Place(0); }
    void Place2() { Place(1); }
    void Place3() { Place(2); }
    void Place4() { Place(3); }
};

}  // namespace modes
