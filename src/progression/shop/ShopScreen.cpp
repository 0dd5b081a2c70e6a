/*
 * Assembles the customise screen in one pass and leaves behind a controller whose fields point at
 * the parts. ShopBuilder adds the controller, its sound source and the buy panel component first,
 * then builds the coin counter, the seat panel with its previews, the five item pages and last the
 * overlays. Each tile gets its own component, which holds the item's data, its page's group and
 * the shared buy panel, and whose BuyColor() runs on a click. The build order matters, because
 * later steps copy references that earlier ones have stored.
 */
#include "progression/shop/ShopScreen.h"

#include <array>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "progression/shop/BuyItemScript.h"
#include "progression/shop/BuyPanelScript.h"
#include "progression/shop/BuyParentColorScript.h"
#include "progression/shop/BuyParentScript.h"
#include "progression/shop/ColorButton.h"
#include "progression/shop/ColorGiftCheck.h"
#include "progression/shop/CustomItemPreview.h"
#include "progression/shop/CustomTankHeadTransform.h"
#include "progression/shop/CustomizeController.h"
#include "progression/shop/ShopItems.h"
#include "progression/shop/ShopPanels.h"
#include "progression/shop/VehicleSprites.h"
#include "shell/effects/SeatEffects.h"
#include "shell/menu/MenuUiColor.h"
#include "shell/seats/HatSprites.h"
#include "shell/seats/HatsController.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiFrame.h"
#include "shell/ui/UiKit.h"

namespace progression {

namespace {

using engine::GameObject;
using engine::RectTransformDef;
namespace ui = shell::ui;
using ui::Palette;

// The sizes depend on each other. Six tiles and five gaps take 6 * 176 + 5 * 18 = 1146 of the
// page's 1200, which leaves 27 on either side. Three rows need 30 + 3 * 200 + 2 * 18 = 666 of its
// 690, so a fourth row has to be scrolled to.
constexpr glm::vec2 kTile{176, 200};
constexpr glm::vec2 kTileGap{18, 18};
constexpr int kColumns = 6;
constexpr glm::vec2 kPageSize{1200, 690};

// A picture takes no clicks, so one laid over a button doesn't block it. Its aspect is kept, so
// the rect is a limit on the size and not a shape to stretch to.
engine::Image* Picture(GameObject* parent, std::string name, const RectTransformDef& rect, std::string sprite,
                       engine::Color color = Palette::White) {
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, color, std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Puts one colour check on the host for a whole group of images, so they change colour together.
// The key given here is a starting value, in line with the HatsRed, PartRed, CarRed and TankRed
// keys of the previews.
shell::PlayerColorCheck* SeatTint(GameObject* host, std::vector<engine::Ref<engine::Image>> images) {
    auto* tint = host->AddComponent<shell::PlayerColorCheck>();
    tint->IsUI = true;
    tint->PlayerKey = "ColorRed";
    tint->Img = std::move(images);
    return tint;
}

// One full turn ends at the angle it began with, so the loop shows no jump. The angle falls from 0
// to -360, and a longer time gives a slower turn: 9 seconds means 40 degrees a second.
engine::AnimationClip Spin(float seconds) {
    engine::AnimationClip clip{.name = "Spin", .length = seconds, .wrapMode = engine::WrapMode::Loop};
    clip.Curve("", engine::AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {seconds, -360.0f}});
    return clip;
}

// Used once per screen: the constructor adds the shared components and Build() creates the
// objects. The pointers gathered on the way are needed while building, and what must last is
// stored in the components themselves.
class ShopBuilder {
public:
    // The source has to be in shop_->Source before AddBuyPanel() runs, because that function
    // copies it into the buy panel component.
    ShopBuilder(GameObject* screen, ProfileScript* profile, shell::CheckForAchieves* achievements)
        : screen_(screen) {
        source_ = screen->AddComponent<engine::AudioSource>();
        shop_ = screen->AddComponent<CustomizeController>();
        shop_->Source = source_;
        shop_->ButtonSound = engine::AudioClips::Get("click");
        shop_->ButtonBackSound = engine::AudioClips::Get("click_back");
        buyPanel_ = AddBuyPanel(screen, shop_, profile, achievements);
    }

    // The seat panel comes before the tabs, since the tiles and page groups copy its seat colours
    // and previews. The overlays come after both, and only then does buyPanel_->BuyPanel have a
    // value, so it is handed to the tiles in the two loops at the end.
    CustomizeController* Build() {
        BuildCoins();
        BuildSeatPanel();
        BuildTabs();
        BuildShopPanels(screen_, shop_, buyPanel_.Get());
        for (ColorButton* colour : screen_->GetComponentsInChildren<ColorButton>(true)) {
            colour->BuyPanel = buyPanel_->BuyPanel;
        }
        // The true argument includes inactive objects. The item pages are already hidden at this
        // point, and without it their tiles would be passed over and left with no panel.
        for (BuyItemScript* item : screen_->GetComponentsInChildren<BuyItemScript>(true)) {
            item->BuyPanel = buyPanel_->BuyPanel;
        }
        return shop_;
    }

private:
    void BuildCoins() {
        engine::Image* pill = ui::MakeImage(screen_, "CoinsPill", ui::At({1, 1}, {-230, -95}, {340, 110}),
                                            Palette::Ink.WithAlpha(0.6f));
        Picture(&pill->GetGameObject(), "Coin", ui::At({0, 0.5f}, {60, 0}, {80, 80}), "Coin");
        engine::Text* coins =
            ui::MakeText(&pill->GetGameObject(), "CoinsText", ui::At({0, 0.5f}, {200, 0}, {210, 90}), "0",
                         60.0f, Palette::Gold, engine::TextAnchor::MiddleLeft, true);
        coins->SetOutline(Palette::Ink, 4.0f);
        shop_->CoinsText.emplace_back(coins);
    }

    void BuildSeatPanel() {
        GameObject* panel =
            &ui::MakeImage(screen_, "PlayerObject", ui::Centered({-630, -70}, {540, 840}), Palette::Card)
                 ->GetGameObject();
        shop_->PlayerObject = panel;
        // Both tables are read by seat index, so their order has to agree with that of
        // shell::kSeatColours. A seat count above four would leave null entries here, and one
        // below four would not compile.
        static constexpr std::array<void (CustomizeController::*)(), shell::kSeats> seats = {
            &CustomizeController::P1, &CustomizeController::P2, &CustomizeController::P3,
            &CustomizeController::P4};
        static constexpr std::array<const char*, shell::kSeats> names = {"P1", "P2", "P3", "P4"};
        for (int seat = 0; seat < shell::kSeats; ++seat) {
            // The buttons are 130 apart around the middle of the panel, at x -195, -65, 65 and
            // 195.
            engine::Button* button = ui::MakeButton(
                panel, names[static_cast<size_t>(seat)],
                ui::At({0.5f, 1}, {-195.0f + 130.0f * static_cast<float>(seat), -86}, {120, 120}),
                Palette::BackgroundLight, "", ui::Call(shop_, seats[static_cast<size_t>(seat)]));
            engine::Image* figure =
                Picture(&button->GetGameObject(), "Seat", ui::Centered({0, 0}, {94, 94}), "SeatFigure");
            // Tints the small figure from the seat's own colour key, whichever seat is chosen. The
            // component is also kept in seatImages_, from which the colour tiles take their list.
            auto* colour = figure->GetGameObject().AddComponent<shell::MenuUiColor>();
            colour->PlayerKey = "Color" + std::string(shell::kSeatColours[static_cast<size_t>(seat)]);
            seatImages_.emplace_back(colour);
            GameObject* frame =
                ui::MakeFrame(&button->GetGameObject(), "PlayerFrame", Palette::Gold, 8.0f, -6.0f);
            // The first seat starts as the chosen one. Frames are stored in seat order, so the
            // position in PlayerFrame is the seat index.
            frame->SetActive(seat == 0);
            shop_->PlayerFrame.emplace_back(frame);
        }
        BuildFigurePreview(panel);
        BuildVehiclePreview(panel, true);
        BuildVehiclePreview(panel, false);
        BuildNameRow(panel);
    }

    // Two HatsController components sit on the same icon object, one that switches effects and one
    // that switches hats. They differ in their key and their list, and the controller keeps them
    // in separate fields, so fetching one by type from the icon would be ambiguous.
    void BuildFigurePreview(GameObject* panel) {
        GameObject* icon = ui::MakeGroup(panel, "PlayerIcon", ui::Centered({0, 20}, {480, 480}));
        shop_->PlayerIcon = icon;
        // The bought effect turns slowly behind the figure.
        auto* effects = icon->AddComponent<shell::HatsController>();
        GameObject* halo = ui::MakeGroup(icon, "Effects", ui::Centered({0, 0}, {440, 440}));
        halo->AddComponent<engine::Animation>(
            engine::AnimationDef{.clips = {Spin(9.0f)}, .autoplay = "Spin"});
        // Effect numbers start at 1 and list positions at 0, so effect 3 is at Hats[2]. They all
        // start hidden. They are left out of the tinted list below, so the seat's colour doesn't
        // touch them.
        for (int number = 1; number <= shell::kEffectCount; ++number) {
            GameObject* effect =
                &Picture(halo, shell::EffectSprite(number), ui::Fill(), shell::EffectSprite(number))
                     ->GetGameObject();
            effect->SetActive(false);
            effects->Hats.emplace_back(effect);
        }
        effects->HatsKey = "PartRed";
        shop_->EffectPreview = effects;

        engine::Image* body = Picture(icon, "Figure", ui::Centered({0, -40}, {300, 300}), "SeatFigure");
        // The body and all the hats go into one list, so a hat that is put on later already has
        // the seat's colour.
        std::vector<engine::Ref<engine::Image>> tinted = {body};
        auto* hats = icon->AddComponent<shell::HatsController>();
        hats->HatsKey = "HatsRed";
        // The hats are added after the body, which places them in front of it. Like the effects,
        // hat number n is stored at position n - 1.
        for (int number = 1; number <= shell::kHatCount; ++number) {
            engine::Image* hat = Picture(icon, shell::HatSprite(number), ui::Centered({0, 150}, {240, 240}),
                                         shell::HatSprite(number));
            hat->GetGameObject().SetActive(false);
            hats->Hats.emplace_back(&hat->GetGameObject());
            tinted.emplace_back(hat);
        }
        shop_->HatsController.emplace_back(hats);
        shop_->PlayerColors.emplace_back(SeatTint(icon, std::move(tinted)));
    }

    // Stacks all the models of one kind in the same spot, each hidden, for CustomItemPreview to
    // pick from. The flag chooses the key, the count, the sprites and the controller fields, so
    // both kinds follow the same steps.
    void BuildVehiclePreview(GameObject* panel, bool cars) {
        GameObject* icon =
            ui::MakeGroup(panel, cars ? "CarIcon" : "TankIcon", ui::Centered({0, 20}, {460, 460}));
        // The figure preview is the one visible at first; the car and tank icons share its place
        // and start hidden.
        icon->SetActive(false);
        auto* preview = icon->AddComponent<CustomItemPreview>();
        preview->PlayerKey = cars ? "CarRed" : "TankRed";
        std::vector<engine::Ref<engine::Image>> tinted;
        const int count = cars ? kCarCount : kTankCount;
        for (int number = 1; number <= count; ++number) {
            engine::Image* model = Picture(icon, (cars ? "Car" : "Tank") + std::to_string(number), ui::Fill(),
                                           cars ? CarSprite(number) : TankHullSprite(number));
            tinted.emplace_back(model);
            // The turret is a child of its hull, so hiding the hull hides it too. It is an image
            // of its own with its own transform component, and it has to be listed for tinting
            // separately, because a tint on the hull image is not a tint on its child.
            if (!cars) {
                engine::Image* turret =
                    Picture(&model->GetGameObject(), "Turret", ui::Fill(), TankTurretSprite(number));
                turret->GetGameObject().AddComponent<CustomTankHeadTransform>();
                tinted.emplace_back(turret);
            }
            model->GetGameObject().SetActive(false);
            preview->Items.emplace_back(&model->GetGameObject());
        }
        // With this, PlayerColors holds the figure first, then the cars, then the tanks. The
        // colour page copies the list later, so a preview added after the tabs are built would not
        // reach its tiles.
        shop_->PlayerColors.emplace_back(SeatTint(icon, std::move(tinted)));
        (cars ? shop_->CarIcon : shop_->TankIcon) = icon;
        (cars ? shop_->CarPreview : shop_->TankPreview) = preview;
    }

    void BuildNameRow(GameObject* panel) {
        engine::Image* plate = ui::MakeImage(panel, "NamePlate", ui::At({0.5f, 0}, {0, 90}, {480, 136}),
                                             Palette::BackgroundLight);
        engine::Text* name =
            ui::MakeText(&plate->GetGameObject(), "NameText", ui::At({0, 0.5f}, {180, 0}, {330, 100}), "",
                         48.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);
        PlainName(name);
        shop_->NameText = name;
        engine::Button* edit =
            ui::MakeButton(&plate->GetGameObject(), "CahngeName", ui::At({1, 0.5f}, {-68, 0}, {120, 120}),
                           Palette::Primary, "", ui::Call(shop_, &CustomizeController::CahngeName));
        Picture(&edit->GetGameObject(), "Pencil", ui::Centered({0, 0}, {70, 70}), "ShopPencil");
    }

    // Makes the tab buttons and then the pages. Both lists, CLbg1 for the lit backs and
    // Group1Objects for the pages, are filled in tab order, so one index means the same tab in
    // both.
    void BuildTabs() {
        GameObject* custom = ui::MakeGroup(screen_, "CustomObject", ui::Centered({290, -70}, {1240, 840}));
        shop_->CustomObject = custom;
        struct Tab {
            const char* name;
            const char* label;
            const char* icon;
            void (CustomizeController::*open)();
        };
        // The order here has to stay the same as that of the Page() calls below, because nothing
        // else ties a button to its page's position.
        const std::array<Tab, kShopCategoryCount> tabs = {{
            {"ColorButton1", "ShopTabColours", "ShopPalette", &CustomizeController::ColorButton1},
            {"CarButton1", "ShopTabCars", "Car1", &CustomizeController::CarButton1},
            {"TankButton1", "ShopTabTanks", "Tank1", &CustomizeController::TankButton1},
            {"HatsButton", "ShopTabHats", "Hat1", &CustomizeController::HatsButton},
            {"EffectsButton", "ShopTabEffects", "Effect1", &CustomizeController::EffectsButton},
        }};
        for (size_t i = 0; i < tabs.size(); ++i) {
            const Tab& tab = tabs[i];
            // Tabs are 248 apart, with centres from x 124 to 1116. The last back ends at 1116 +
            // 119 = 1235, just inside the group's 1240, so a sixth tab would not fit at this
            // width.
            const RectTransformDef rect =
                ui::At({0, 1}, {124.0f + 248.0f * static_cast<float>(i), -66}, {238, 132});
            // The lit back is made before the button and lies under it. It is 14 wider and 12
            // higher, so a gold rim of 7 at the sides and 6 above and below shows around the
            // button.
            engine::Image* lit = ui::MakeImage(custom, std::string(tab.name) + "Lit", rect, Palette::Gold);
            lit->SetRaycastTarget(false);
            lit->GetGameObject().SetActive(i == 0);
            shop_->CLbg1.emplace_back(&lit->GetGameObject());
            engine::Button* button = ui::MakeButton(
                custom, tab.name, ui::At({0, 1}, {124.0f + 248.0f * static_cast<float>(i), -66}, {224, 120}),
                Palette::Secondary, "", ui::Call(shop_, tab.open));
            Picture(&button->GetGameObject(), "Icon", ui::At({0, 0.5f}, {40, 0}, {62, 62}), tab.icon);
            engine::Text* label =
                ui::MakeLocalText(&button->GetGameObject(), "Label", ui::At({0, 0.5f}, {142, 0}, {150, 70}),
                                  tab.label, 34.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);
            // Translated labels differ in length, so the text stays on one line and shrinks as far
            // as size 18 to fit its 150 wide box.
            engine::TextStyle style = label->Style();
            style.wrap = false;
            style.autoSize = true;
            style.minFontSize = 18.0f;
            label->SetStyle(style);
        }
        // The colour page must be built before the lists are joined below, since it creates
        // ColorParent. Each Page() call runs before the function that fills its result, so pages
        // are numbered 0 to 4 in the order of these lines.
        BuildColourPage(Page(custom, "ColourPage", ShopItems(ShopCategory::Colour).size()));
        BuildItemPage(Page(custom, "CarPage", ShopItems(ShopCategory::Car).size()), ShopCategory::Car);
        BuildItemPage(Page(custom, "TankPage", ShopItems(ShopCategory::Tank).size()), ShopCategory::Tank);
        BuildItemPage(Page(custom, "HatPage", ShopItems(ShopCategory::Hat).size()), ShopCategory::Hat);
        BuildItemPage(Page(custom, "EffectPage", ShopItems(ShopCategory::Effect).size()),
                      ShopCategory::Effect);
        // Re-coloured whenever a colour changes: the previews and every seat-coloured item picture.
        shop_->ColorParent->WispinIcon = shop_->PlayerColors;
        // shop_->WispinIcon is filled by the item pages, so this has to follow them. The result is
        // a copy, and tints added to either source list afterwards would not be in it.
        shop_->ColorParent->WispinIcon.insert(shop_->ColorParent->WispinIcon.end(), shop_->WispinIcon.begin(),
                                              shop_->WispinIcon.end());
        // Starts at 1 to leave the colour page showing, to match the first tab's lit back.
        for (size_t page = 1; page < shop_->Group1Objects.size(); ++page) {
            shop_->Group1Objects[page]->SetActive(false);
        }
    }

    // A scrolling grid of item tiles; returns the content that holds them.
    GameObject* Page(GameObject* custom, std::string name, size_t count) {
        // Anchored to the bottom edge, with the centre half a page plus 20 up, so the page sits 20
        // above the bottom of the group.
        engine::Image* view =
            ui::MakeImage(custom, std::move(name), ui::At({0.5f, 0}, {0, 20 + kPageSize.y * 0.5f}, kPageSize),
                          Palette::Ink.WithAlpha(0.3f));
        shop_->Group1Objects.emplace_back(&view->GetGameObject());
        // The division is done in floats so that a part-filled last row still counts. With 20
        // items, 3.33 becomes 4 rows and the content is 40 + 4 * 218 = 912 high, more than the 690
        // of the view, so it scrolls. The content hangs from the top edge and grows downwards.
        const float rows = std::ceil(static_cast<float>(count) / kColumns);
        GameObject* content =
            ui::MakeGroup(&view->GetGameObject(), "Content",
                          RectTransformDef{.anchorMin = {0, 1},
                                           .anchorMax = {1, 1},
                                           .pivot = {0.5f, 1},
                                           .anchoredPosition = {0, 0},
                                           .sizeDelta = {0, 40 + rows * (kTile.y + kTileGap.y)}});
        view->GetGameObject().AddComponent<engine::ScrollRect>(
            engine::ScrollRectDef{.content = content->GetComponent<engine::RectTransform>(),
                                  .movementType = engine::ScrollMovement::Elastic});
        return content;
    }

    // Places tiles from left to right and then down, measured from the content's top left corner.
    // Tile 7 is in column 1 of row 1: x = 27 + 88 + 194 = 309 and y = -30 - 100 - 218 = -348.
    // Page() uses the same tile and gap sizes for its height, so the two must change together.
    static RectTransformDef TileRect(size_t index) {
        const float column = static_cast<float>(index % kColumns);
        const float row = static_cast<float>(index / kColumns);
        const float left = (kPageSize.x - kColumns * kTile.x - (kColumns - 1) * kTileGap.x) * 0.5f;
        return ui::At({0, 1},
                      {left + kTile.x * 0.5f + column * (kTile.x + kTileGap.x),
                       -30 - kTile.y * 0.5f - row * (kTile.y + kTileGap.y)},
                      kTile);
    }

    // The parts every tile has: the face, the picture spot, the price badge and the two frames.
    struct Tile {
        // These point at objects that already belong to the screen, so the struct can be copied
        // and dropped freely. The button still needs its click action.
        engine::Button* button;
        GameObject* face;
        GameObject* price;
        engine::Text* priceText;
        GameObject* frame;
    };

    // The object name comes from the ownership key, as in BuyCar3, or for a colour without one
    // from its number, as in Color1Free. No click action is given, because the component it should
    // call doesn't exist yet; the page adds it once it does.
    Tile MakeTile(GameObject* content, size_t index, const ShopItem& item) {
        engine::Button* button = ui::MakeButton(
            content,
            item.buyKey.empty() ? "Color" + std::to_string(item.number) + "Free" : "Buy" + item.buyKey,
            TileRect(index), Palette::Card, "", {});
        GameObject* face = &button->GetGameObject();
        engine::Image* badge = ui::MakeImage(face, "PriceObj", ui::At({0.5f, 0}, {0, 30}, {150, 48}),
                                             Palette::Ink.WithAlpha(0.85f));
        // The badge covers part of the button and would otherwise take the clicks meant for it.
        badge->SetRaycastTarget(false);
        Picture(&badge->GetGameObject(), "Coin", ui::At({0, 0.5f}, {24, 0}, {36, 36}), "Coin");
        engine::Text* price = ui::MakeText(&badge->GetGameObject(), "PriceText",
                                           ui::At({0, 0.5f}, {88, 0}, {100, 44}), std::to_string(item.price),
                                           34.0f, Palette::Gold, engine::TextAnchor::MiddleCenter, true);
        GameObject* frame = ui::MakeFrame(face, "FrameObj", Palette::Secondary, 6.0f);
        frame->SetActive(false);
        return {button, face, &badge->GetGameObject(), price, frame};
    }

    void BuildColourPage(GameObject* content) {
        // The content is a direct child of the view made in Page(). The group component goes on
        // that view, the object that is shown and hidden as a page, so another level between them
        // would put it in the wrong place.
        GameObject* page = &content->GetTransform().Parent()->Owner();
        auto* group = page->AddComponent<BuyParentColorScript>();
        shop_->ColorParent = group;
        const std::vector<ShopItem>& items = ShopItems(ShopCategory::Colour);
        for (size_t i = 0; i < items.size(); ++i) {
            const ShopItem& item = items[i];
            Tile tile = MakeTile(content, i, item);
            engine::Image* swatch =
                Picture(tile.face, "Swatch", ui::Centered({0, 22}, {130, 130}), item.sprite);
            // The check sits on the swatch and gets the colour's number as well as the image, so
            // it can tell which colour it stands for.
            auto* gift = swatch->GetGameObject().AddComponent<ColorGiftCheck>();
            gift->Img = swatch;
            gift->ColorCount = item.number;
            auto* colour = tile.face->AddComponent<ColorButton>();
            colour->BuyParentColorScript = group;
            colour->CustomController = screen_;
            colour->ColorNum = item.number;
            colour->IsFree = item.isFree;
            colour->BuyKey = item.buyKey;
            colour->Price = item.price;
            colour->FrameObj = tile.frame;
            colour->PriceObj = tile.price;
            colour->PriceText = tile.priceText;
            colour->BuyPanelScript = buyPanel_;
            // Copies of the lists made by the seat panel: the small seat figures and the three
            // large previews. Both are complete by now, because BuildSeatPanel() runs before the
            // tabs.
            colour->PlayerColor = seatImages_;
            colour->ItemColors = shop_->PlayerColors;
            colour->ButtonSound = shop_->ButtonSound;
            colour->Source = source_;
            tile.button->onClick.push_back(ui::Call(colour, &ColorButton::BuyColor));
        }
    }

    // Fills the page of any tab but the colours. The tiles are built alike, and the switch at the
    // end links the page's group to its preview.
    void BuildItemPage(GameObject* content, ShopCategory category) {
        GameObject* page = &content->GetTransform().Parent()->Owner();
        auto* group = page->AddComponent<BuyParentScript>();
        const std::vector<ShopItem>& items = ShopItems(category);
        std::vector<engine::Ref<engine::Image>> tinted;
        for (size_t i = 0; i < items.size(); ++i) {
            const ShopItem& item = items[i];
            Tile tile = MakeTile(content, i, item);
            engine::Image* picture =
                Picture(tile.face, "Picture", ui::Centered({0, 24}, {140, 140}), item.sprite,
                        item.number == 0 ? Palette::InkSoft : Palette::White);
            // Item 0 stands for wearing nothing, so its picture keeps a soft ink colour. Effects
            // are shown in their own colours too. The other pictures are collected to take on the
            // seat's colour.
            if (item.number > 0 && category != ShopCategory::Effect) {
                tinted.emplace_back(picture);
            }
            // A second frame apart from FrameObj, with a tick in its corner, so that being in use
            // and being selected can be shown independently. Hiding it hides the tick as well.
            GameObject* use = ui::MakeFrame(tile.face, "UseObj", Palette::Good, 8.0f);
            engine::Image* marker =
                ui::MakeImage(use, "InUse", ui::At({1, 1}, {-26, -26}, {52, 52}), Palette::Good, "Circle");
            marker->SetRaycastTarget(false);
            Picture(&marker->GetGameObject(), "Tick", ui::Centered({0, 0}, {40, 40}), "Tick");
            use->SetActive(false);
            auto* buy = tile.face->AddComponent<BuyItemScript>();
            buy->BuyParentScript = group;
            buy->CustomController = screen_;
            buy->ItemNum = item.number;
            buy->BuyKey = item.buyKey;
            buy->IsFree = item.isFree;
            buy->Price = item.price;
            buy->PriceObj = tile.price;
            buy->PriceText = tile.priceText;
            buy->FrameObj = tile.frame;
            buy->UseObj = use;
            buy->BuyPanelScript = buyPanel_;
            buy->ButtonSound = shop_->ButtonSound;
            buy->Source = source_;
            tile.button->onClick.push_back(ui::Call(buy, &BuyItemScript::BuyColor));
        }
        // The effects page collects no pictures, so it gets no colour check and adds nothing to
        // WispinIcon.
        if (!tinted.empty()) {
            shop_->WispinIcon.emplace_back(SeatTint(page, std::move(tinted)));
        }
        // Cars and tanks share one mode of the group and differ in the preview they drive. Hats
        // and effects share the other.
        switch (category) {
            case ShopCategory::Car:
                group->IsCar = true;
                group->CustomItemPreview = shop_->CarPreview;
                shop_->CarParent = group;
                break;
            case ShopCategory::Tank:
                group->IsCar = true;
                group->CustomItemPreview = shop_->TankPreview;
                shop_->TankParent = group;
                break;
            case ShopCategory::Hat:
                group->IsHat = true;
                group->HatsController = shop_->HatsController;
                shop_->HatParent = group;
                break;
            // Reached by the effects. The group expects a list of controllers, so the single
            // effect preview is wrapped in one.
            default:
                group->IsHat = true;
                group->HatsController = {shop_->EffectPreview};
                shop_->EffectParent = group;
                break;
        }
    }

    GameObject* screen_;
    CustomizeController* shop_ = nullptr;
    engine::AudioSource* source_ = nullptr;
    engine::Ref<BuyPanelScript> buyPanel_;
    // One entry per seat, in seat order, filled by BuildSeatPanel() and read by BuildColourPage().
    std::vector<engine::Ref<shell::MenuUiColor>> seatImages_;
};

}  // namespace

// The builder is a temporary and is gone when this returns; the components on the screen carry on
// without it. The result is the controller that was added to that same screen.
CustomizeController* BuildShopScreen(GameObject* screen, ProfileScript* profile,
                                     shell::CheckForAchieves* achievements) {
    return ShopBuilder(screen, profile, achievements).Build();
}

}  // namespace progression
