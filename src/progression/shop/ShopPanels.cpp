/*
 * Builds the shop's pop-up views on a given screen and wires their buttons to the shop controller
 * and the buy panel component. It works in two steps: AddBuyPanel() puts the component on the
 * screen early, so that item tiles can refer to it, and BuildShopPanels() later builds the visible
 * parts and stores them in the fields of the controller and the component. The views start hidden.
 * The controller's Source must be set before the first step, which copies it.
 */
#include "progression/shop/ShopPanels.h"

#include "engine/audio/AudioClips.h"
#include "engine/ui/InputField.h"
#include "progression/profile/ProfileScript.h"
#include "progression/shop/BuyPanelScript.h"
#include "progression/shop/CustomizeController.h"
#include "shell/achievements/CheckForAchieves.h"
#include "shell/ui/PlainText.h"
#include "shell/ui/UiKit.h"

namespace progression {

namespace {

using engine::GameObject;
namespace ui = shell::ui;
using ui::Palette;

// The shade fills the screen and the card is its child, so switching the returned object on or off
// shows or hides both. The card comes back through the last parameter for the caller to fill.
GameObject* Overlay(GameObject* screen, std::string name, glm::vec2 cardSize, GameObject*& card) {
    engine::Image* shade = ui::MakeImage(screen, std::move(name), ui::Fill(), Palette::Shade, "");
    card = &ui::MakeImage(&shade->GetGameObject(), "Card", ui::Centered({0, 0}, cardSize), Palette::Card)
                ->GetGameObject();
    shade->GetGameObject().SetActive(false);
    return &shade->GetGameObject();
}

engine::Text* CardTitle(GameObject* card, std::string_view key) {
    return ui::MakeLocalText(card, "Title", ui::At({0.5f, 1}, {0, -80}, {820, 100}), key, 60.0f, Palette::Ink,
                             engine::TextAnchor::MiddleCenter, true);
}

// The component exists since AddBuyPanel(), but its BuyPanel field is first set here, so code that
// copies that field has to run after this.
void BuildBuyPanel(GameObject* screen, BuyPanelScript* panel) {
    GameObject* card = nullptr;
    GameObject* overlay = Overlay(screen, "BuyPanel", {900, 560}, card);
    panel->BuyPanel = overlay;
    CardTitle(card, "ShopBuyTitle");
    ui::MakeImage(card, "Coin", ui::Centered({-110, 30}, {110, 110}), Palette::White, "Coin")
        ->SetPreserveAspect(true);
    engine::Text* price = ui::MakeText(card, "PriceText", ui::Centered({70, 30}, {260, 110}), "0", 90.0f,
                                       Palette::Gold, engine::TextAnchor::MiddleLeft, true);
    price->SetOutline(Palette::Ink, 5.0f);
    panel->PriceText = price;
    ui::MakeButton(card, "BuyItem", ui::At({0.5f, 0}, {-200, 100}, {340, 120}), Palette::Good, "ShopBuy",
                   ui::Call(panel, &BuyPanelScript::BuyItem));
    ui::MakeButton(card, "ClosePanel", ui::At({0.5f, 0}, {200, 100}, {340, 120}), Palette::Danger,
                   "ButtonClose", ui::Call(panel, &BuyPanelScript::ClosePanel));
}

// Unlike the two overlays, this view has no shade: it is a plain group around a card, and the
// group is what the controller holds.
void BuildGetCoins(GameObject* screen, CustomizeController* shop) {
    GameObject* view = ui::MakeGroup(screen, "GetCoinsObject", ui::Fill());
    view->SetActive(false);
    shop->GetCoinsObject = view;
    GameObject* card =
        &ui::MakeImage(view, "Card", ui::Centered({0, -60}, {1100, 700}), Palette::Card)->GetGameObject();
    CardTitle(card, "ShopNoCoinsTitle");
    // The coins stand at x -90, 0 and 90. The middle one is raised, since coin % 2 is 1 for it
    // alone, which gives y 110 instead of 90.
    for (int coin = 0; coin < 3; ++coin) {
        ui::MakeImage(
            card, "Coin",
            ui::Centered({-90.0f + 90.0f * static_cast<float>(coin), 90 + 20.0f * (coin % 2)}, {140, 140}),
            Palette::White, "Coin")
            ->SetPreserveAspect(true);
    }
    ui::MakeLocalText(card, "Text", ui::Centered({0, -80}, {960, 140}), "ShopNoCoinsText", 44.0f,
                      Palette::InkSoft, engine::TextAnchor::MiddleCenter);
    ui::MakeButton(card, "BackToCustom", ui::At({0.5f, 0}, {0, 100}, {420, 120}), Palette::Secondary,
                   "ButtonBack", ui::Call(shop, &CustomizeController::BackToCustom));
}

void BuildNamePanel(GameObject* screen, CustomizeController* shop) {
    GameObject* card = nullptr;
    GameObject* overlay = Overlay(screen, "NamePanel", {1000, 560}, card);
    shop->NamePanel = overlay;
    CardTitle(card, "ShopNameTitle");
    engine::Image* box = ui::MakeImage(card, "NameField", ui::Centered({0, 20}, {800, 120}), Palette::White);
    engine::Text* text = ui::MakeText(&box->GetGameObject(), "Text", ui::Centered({0, 0}, {760, 110}), "",
                                      56.0f, Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    // The same treatment as the name on the seat panel, so a name looks alike while it is edited
    // and afterwards.
    PlainName(text);
    auto* field = box->GetGameObject().AddComponent<engine::InputField>(
        engine::InputFieldDef{.characterLimit = CustomizeController::kNameLimit, .textComponent = text});
    shop->NameField = field;
    shop->OkButton =
        ui::MakeButton(card, "OkNameButton", ui::At({0.5f, 0}, {-200, 100}, {340, 120}), Palette::Good,
                       "ButtonOk", ui::Call(shop, &CustomizeController::OkNameButton));
    ui::MakeButton(card, "CloseNamePanel", ui::At({0.5f, 0}, {200, 100}, {340, 120}), Palette::Danger,
                   "ButtonClose", ui::Call(shop, &CustomizeController::CloseNamePanel));
}

}  // namespace

// MakePlain() goes first and the style is read after it, so writing the changed style back keeps
// what that call set. A long name stays on one line and shrinks to fit, down to size 20.
void PlainName(engine::Text* text) {
    ui::MakePlain(text);
    engine::TextStyle style = text->Style();
    style.wrap = false;
    style.autoSize = true;
    style.minFontSize = 20.0f;
    text->SetStyle(style);
}

BuyPanelScript* AddBuyPanel(GameObject* screen, CustomizeController* shop, ProfileScript* profile,
                            shell::CheckForAchieves* achievements) {
    auto* buy = screen->AddComponent<BuyPanelScript>();
    buy->ProfileScript = profile;
    buy->CheckForAchieves = achievements;
    buy->Source = shop->Source;
    buy->ButtonSound = engine::AudioClips::Get("cash");
    buy->ButtonBackSound = engine::AudioClips::Get("click_back");
    return buy;
}

void BuildShopPanels(GameObject* screen, CustomizeController* shop, BuyPanelScript* buy) {
    BuildGetCoins(screen, shop);
    BuildBuyPanel(screen, buy);
    BuildNamePanel(screen, shop);
}

}  // namespace progression
