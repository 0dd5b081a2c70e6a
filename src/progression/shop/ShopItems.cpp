/*
 * Builds the shop's catalogue by rule instead of from a written table. Each builder counts through
 * its items and derives the buy key, price and sprite from the item number. ShopItems keeps the
 * finished lists and hands out references to them, and SeatKeyStem gives the matching start of a
 * seat's own key.
 */
#include "progression/shop/ShopItems.h"

#include <array>

#include "progression/shop/VehicleSprites.h"
#include "shell/effects/SeatEffects.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/HatSprites.h"

namespace progression {

namespace {

// Prices climb through each tab, so the later items are the ones worth saving for.
std::vector<ShopItem> Colours() {
    std::vector<ShopItem> items;
    for (int number = 1; number <= shell::ColorManager::kColorCount; ++number) {
        // Colours 1 to 4 are free and have no buy key; from 5 on the prices run 150, 175, 200.
        const bool free = number <= 4;
        items.push_back({ShopCategory::Colour, number, free ? "" : "Color" + std::to_string(number),
                         free ? 0 : 150 + 25 * (number - 5), free, "ShopSwatch"});
    }
    return items;
}

// The category has to be Car or Tank, as anything but Car gets tank sprites. With a base of 300,
// number 2 costs 300 and number 3 costs 350; number 1 is free but still has a key.
std::vector<ShopItem> Vehicles(ShopCategory category, const char* stem, int count, int base) {
    std::vector<ShopItem> items;
    for (int number = 1; number <= count; ++number) {
        const bool free = number == 1;
        items.push_back({category, number, stem + std::to_string(number), free ? 0 : base + 50 * (number - 2),
                         free, category == ShopCategory::Car ? CarSprite(number) : TankSprite(number)});
    }
    return items;
}

std::vector<ShopItem> Hats() {
    // The empty choice comes first, so hat n sits at index n, whereas colour or vehicle n sits at
    // n - 1.
    std::vector<ShopItem> items = {{ShopCategory::Hat, 0, "Hats0", 0, true, "ShopNone"}};
    for (int number = 1; number <= shell::kHatCount; ++number) {
        const bool free = number == 1;
        items.push_back({ShopCategory::Hat, number, "Hats" + std::to_string(number),
                         free ? 0 : 100 + 25 * (number - 2), free, shell::HatSprite(number)});
    }
    return items;
}

std::vector<ShopItem> Effects() {
    std::vector<ShopItem> items = {{ShopCategory::Effect, 0, "Part0", 0, true, "ShopNone"}};
    // Only the empty effect is free: number 1 costs 250 and number 2 costs 300.
    for (int number = 1; number <= shell::kEffectCount; ++number) {
        items.push_back({ShopCategory::Effect, number, "Part" + std::to_string(number),
                         250 + 50 * (number - 1), false, shell::EffectSprite(number)});
    }
    return items;
}

}  // namespace

const std::vector<ShopItem>& ShopItems(ShopCategory category) {
    // Built on the first call and kept, so returned references stay valid. The order has to match
    // the values of ShopCategory, which index it unchecked, and the stems in SeatKeyStem.
    static const std::array<std::vector<ShopItem>, kShopCategoryCount> items = {
        Colours(), Vehicles(ShopCategory::Car, "Car", kCarCount, 300),
        Vehicles(ShopCategory::Tank, "Tank", kTankCount, 300), Hats(), Effects()};
    return items[static_cast<size_t>(category)];
}

// A seat's key adds a colour name to the stem, as in "CarRed", and a buy key adds a number, as in
// "Car2", so what is worn and what is owned stay apart.
std::string SeatKeyStem(ShopCategory category) {
    static constexpr std::array<const char*, kShopCategoryCount> stems = {"Color", "Car", "Tank", "Hats",
                                                                          "Part"};
    return stems[static_cast<size_t>(category)];
}

}  // namespace progression
