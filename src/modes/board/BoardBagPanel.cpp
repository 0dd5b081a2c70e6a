/*
 * Builds one seat's bag interface in code and wires it to that seat's BordBonusController, which
 * receives the count texts, slot objects, empty text and panel it works with. The panel is built
 * first because the opener button's script needs a pointer to it. Slots, panel and opener all
 * start inactive, and a BagSlotRow on the panel spaces whichever slots are switched on later.
 */
#include "modes/board/BoardBagPanel.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "modes/board/BagSlotRow.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/CubeScript.h"
#include "modes/board/InventoryButtonScript.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace modes {

namespace {

using engine::GameObject;
using engine::TextAnchor;
namespace ui = shell::ui;
using ui::Palette;

constexpr float kSlotSize = 120.0f;
constexpr float kSlotGap = 12.0f;

}  // namespace

// The seat's player, with its Bag, must already be on the board, as both are used without a check.
// A missing cube is allowed and leaves CubeObject null.
void BuildBagPanel(GameObject* canvas, BoardGameController& board, int seat) {
    const size_t s = static_cast<size_t>(seat);
    const std::string colour(shell::kSeatColours[s]);
    BordBonusController* bag = board.Player[s]->Bag.Get();

    // One gap before each slot and one after the last: seven slots would need 7 * 132 + 12 = 936
    // units.
    const float width = BordBonusController::kSlots * (kSlotSize + kSlotGap) + kSlotGap;
    engine::Image* panel =
        ui::MakeImage(canvas, "Bag" + colour, ui::At({0.5f, 0}, {0, 420}, {width, 210}), Palette::Card);
    GameObject* items = &panel->GetGameObject();
    auto* row = items->AddComponent<BagSlotRow>();
    row->Step = kSlotSize + kSlotGap;
    ui::MakeLocalText(items, "Title", ui::At({0.5f, 1}, {0, -30}, {width - 40, 50}), "BoardBagTitle", 36.0f,
                      Palette::InkSoft, TextAnchor::MiddleCenter, true);
    for (int kind = 0; kind < BordBonusController::kSlots; ++kind) {
        const size_t k = static_cast<size_t>(kind);
        // Every slot is created at the same centre spot, and BagSlotRow spreads the active ones at
        // run time. The click handler holds a Ref instead of the raw pointer, so a click after the
        // bag is destroyed does nothing, and it copies kind because the loop variable moves on.
        engine::Button* slot = ui::MakeButton(
            items, "BagSlot" + std::to_string(kind) + colour, ui::Centered({0, -20}, {kSlotSize, kSlotSize}),
            Palette::BackgroundLight, "", [bag = engine::Ref<BordBonusController>(bag), kind] {
                if (BordBonusController* live = bag.Get()) {
                    live->UseBonus(kind);
                }
            });
        engine::Image* picture =
            ui::MakeImage(&slot->GetGameObject(), "Picture", ui::Centered({0, 0}, {96, 96}), Palette::White,
                          BordBonusController::PictureOf(kind));
        // The picture and badge lie over the button, so they are taken out of raycasts to let
        // presses reach the button itself.
        picture->SetRaycastTarget(false);
        picture->SetPreserveAspect(true);
        engine::Image* badge = ui::MakeImage(&slot->GetGameObject(), "Badge",
                                             ui::At({1, 0}, {-16, 16}, {50, 50}), Palette::Primary, "Circle");
        badge->SetRaycastTarget(false);
        bag->BonusCountText[k] = ui::MakeText(&badge->GetGameObject(), "Count", ui::Fill(), "0", 36.0f,
                                              Palette::White, TextAnchor::MiddleCenter, true);
        bag->BonusImg[k] = &slot->GetGameObject();
        row->Slots.emplace_back(slot->GetGameObject().GetComponent<engine::RectTransform>());
        slot->GetGameObject().SetActive(false);
    }
    bag->EmptyText =
        &ui::MakeLocalText(items, "Empty", ui::Centered({0, -20}, {width - 80, 120}), "BoardBagEmpty", 44.0f,
                           Palette::InkSoft, TextAnchor::MiddleCenter, true)
             ->GetGameObject();
    bag->InventoryPanel = items;
    // Hidden only after the slots and the empty text are in place; the opener's script gets this
    // same object as ItemsCanvas.
    items->SetActive(false);

    auto* opener = ui::MakeButton(canvas, "BagButton" + colour, ui::At({0.5f, 0}, {250, 190}, {150, 150}),
                                  Palette::Secondary, "", {});
    GameObject* button = &opener->GetGameObject();
    auto* script = button->AddComponent<InventoryButtonScript>();
    engine::Image* look =
        ui::MakeImage(button, "Bag", ui::Centered({0, 0}, {120, 120}), Palette::White, script->BagImg[0]);
    look->SetRaycastTarget(false);
    look->SetPreserveAspect(true);
    script->ButtonImg = look;
    script->CubeObject = board.Cubes[s].IsValid() ? &board.Cubes[s]->GetGameObject() : nullptr;
    script->ItemsCanvas = items;
    script->Source = button->AddComponent<engine::AudioSource>();
    script->ButtonNext = engine::AudioClips::Get("click");
    script->ButtonBack = engine::AudioClips::Get("click_back");
    // The button is made with an empty handler because its script does not exist yet. The list is
    // cleared so that Inventory is the one action a press runs.
    opener->onClick.clear();
    opener->onClick.emplace_back(ui::Call(script, &InventoryButtonScript::Inventory));
    button->SetActive(false);
    board.InventoryButtons[s] = button;
}

}  // namespace modes
