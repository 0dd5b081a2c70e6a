#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace shell {

// Shows the hat a seat chose in the shop on one figure: entry n - 1 of Hats is hat n, and the
// seat's "Hats" key holds the number (0, or a number past the list, is no hat). It also sets the
// draw order of the figure's hat and tinted parts so the hat always sits on top.
class HatsController : public engine::Component {
public:
    bool IsRed = false;
    bool IsBlue = false;
    bool IsGreen = false;
    bool IsYellow = false;
    std::string HatsKey;  // "HatsRed" ... "HatsYellow"
    int HatNum = 0;
    std::vector<engine::ObjectRef> Hats;
    std::vector<engine::ObjectRef> HatsObject;
    std::vector<engine::ObjectRef> ColorObject;
    int HatLayer = 0;
    int ColorLayer = 0;
    engine::Ref<engine::Renderer> Fire;  // an effect drawn just above the figure, optional
    bool IsTournament = false;           // leave the draw orders alone
    bool IsWater = false;                // draw on the "sd" layer
    bool isGame = false;                 // draw on the "PlayerWin" layer

    void Awake() override;
    void Start() override;

    // Reads the key and shows that hat; hats shown before stay shown.
    void GetHat();
    // Reads the key and shows exactly that hat, or none: for figures whose choice can change.
    void GetHatStore();
    // Shows exactly hat HatNum, which the caller has set.
    void GetHatBoard();

private:
    void ReadHat();
    void HideAll();
    void ShowHat();
};

}  // namespace shell
