#pragma once

#include <string>
#include <vector>

namespace progression {

// The shop's five tabs, in the order they show.
enum class ShopCategory { Colour, Car, Tank, Hat, Effect };
inline constexpr int kShopCategoryCount = 5;

// One item of the shop's catalogue.
struct ShopItem {
    ShopCategory category;
    int number;          // what choosing it stores in the seat's key (0: no hat, no effect)
    std::string buyKey;  // its ownership key: "Color7", "Car3", "Tank2", "Hats12", "Part4"
    int price;           // coins
    bool isFree;
    std::string sprite;  // its picture
};

// Every item of a tab, in shop order.
const std::vector<ShopItem>& ShopItems(ShopCategory category);
// The seat key stem a tab writes: "Color", "Car", "Tank", "Hats" or "Part".
std::string SeatKeyStem(ShopCategory category);

}  // namespace progression
