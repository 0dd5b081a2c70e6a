/*
 * Handles a purchase in two steps. AskToBuy compares the balance with the price and remembers what
 * is being bought and by which tile; BuyItem later takes the coins, records ownership, updates the
 * counters and achievements, and refreshes that tile. Prices, ownership and balance meet in the
 * settings, so the writes have to come before the refreshes that read them.
 */
#include "progression/shop/BuyPanelScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "progression/profile/ProfileScript.h"
#include "progression/shop/BuyItemScript.h"
#include "progression/shop/ColorButton.h"
#include "progression/shop/CustomizeController.h"
#include "progression/shop/ShopSound.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/achievements/CheckForAchieves.h"
#include "shell/backup/GameData.h"

namespace progression {

using engine::Settings;

void BuyPanelScript::AskToBuy(int price, const std::string& buyKey, const engine::ObjectRef& customController,
                              progression::BuyItemScript* item, progression::ColorButton* colour) {
    const int coins = Settings::GetInt("Coins");
    if (item != nullptr) {
        item->Coins = coins;
    }
    if (colour != nullptr) {
        colour->Coins = coins;
    }
    // A balance equal to the price is enough. When coins are short, the shop's coins button is
    // triggered instead, and the return leaves the remembered purchase unchanged.
    if (coins < price) {
        if (customController.IsValid()) {
            if (auto* shop = customController->GetComponent<CustomizeController>()) {
                shop->GetCoinsButton();
            }
        }
        return;
    }
    Price = price;
    ItemKey = buyKey;
    UpdatePrice();
    // Both are assigned even when null, so a tile from an earlier purchase cannot be refreshed in
    // place of the current one.
    BuyItemScript = item;
    ColorButton = colour;
    if (BuyPanel.IsValid()) {
        BuyPanel->SetActive(true);
    }
}

void BuyPanelScript::UpdatePrice() {
    if (PriceText.IsValid()) {
        PriceText->SetText(std::to_string(Price));
    }
}

void BuyPanelScript::BuyItem() {
    // The balance was checked when the panel opened; nothing else spends while it is open.
    Settings::SetInt("Coins", Settings::GetInt("Coins") - Price);
    if (!ItemKey.empty()) {
        // The value 1 is what BuyItemScript reads as owned.
        Settings::SetInt(ItemKey, 1);
    }
    Settings::SetInt("SpentCoins", Settings::GetInt("SpentCoins") + Price);
    if (ProfileScript.IsValid()) {
        ProfileScript->UpdateCoins();
    }
    // This is the count before the current purchase, so 0 means the first and 4 the fifth. The
    // stored achievement key is checked as well, so one already unlocked is not unlocked again.
    const int bought = Settings::GetInt("AchiveBuyNum");
    if (bought == 0 && Settings::GetInt(shell::AchievUnlock::Key(kFirstBuyAchievement)) == 0) {
        shell::AchievUnlock::Unlock(kFirstBuyAchievement);
    }
    if (bought == 4 && Settings::GetInt(shell::AchievUnlock::Key(kFifthBuyAchievement)) == 0) {
        shell::AchievUnlock::Unlock(kFifthBuyAchievement);
    }
    Settings::SetInt("AchiveBuyNum", bought + 1);
    PlayShopSound(Source, ButtonSound);
    // The tile rereads its key here, so it has to follow the write above, or it would still show a
    // price.
    if (BuyItemScript.IsValid()) {
        BuyItemScript->CheckItem();
    } else if (ColorButton.IsValid()) {
        ColorButton->CheckItem();
    }
    if (CheckForAchieves.IsValid()) {
        CheckForAchieves->CheckColor();
        CheckForAchieves->CheckHats();
        CheckForAchieves->CheckEffects();
    }
    // Saving comes after the coins, ownership and purchase count have all been written.
    shell::GameData::SaveIfPresent();
    if (BuyPanel.IsValid()) {
        BuyPanel->SetActive(false);
    }
}

void BuyPanelScript::ClosePanel() {
    if (BuyPanel.IsValid()) {
        BuyPanel->SetActive(false);
    }
    PlayShopSound(Source, ButtonBackSound);
}

void BuyPanelScript::PlaySound() {
    PlayShopSound(Source, ButtonSound);
}

}  // namespace progression
