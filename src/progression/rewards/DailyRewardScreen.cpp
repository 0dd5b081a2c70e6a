/*
 * Builds the daily reward from the corner button to the last present. MenuReward runs the five-day
 * panel and the coin days, and GiftController runs what follows a llama: the presents and their
 * own coins screen. The builder creates MenuReward first, because the gift controller and both
 * llamas are linked to it. Widgets are made once and handed over as references, mostly hidden;
 * only the bursts of paper and sparkles are made anew when they are needed.
 */
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "progression/rewards/GiftController.h"
#include "progression/rewards/LlamaExplosion.h"
#include "progression/rewards/LlamaPositionScript.h"
#include "progression/rewards/MenuReward.h"
#include "progression/rewards/RewardScreens.h"
#include "progression/rewards/UiBody.h"
#include "progression/shop/ShopItems.h"
#include "shell/achievements/CheckForAchieves.h"
#include "shell/seats/ColorManager.h"
#include "shell/ui/UiKit.h"

namespace progression {

using engine::GameObject;
using engine::RectTransformDef;
using shell::ui::Palette;
namespace ui = shell::ui;

namespace {

constexpr engine::Color kTrim = engine::Color::FromBytes(22, 14, 48);

// The sprite keeps its proportions, so the rect is a limit and not the exact size. Taps pass
// through the picture, which matters for the llama, whose picture covers the button that must
// receive them.
engine::Image* Picture(GameObject* parent, std::string name, const RectTransformDef& rect, std::string sprite,
                       engine::Color colour = Palette::White) {
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, colour, std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A single swing of 0.4 s, to 14, -12 and 6 degrees and back to 0. It has no loop mode, and
// BuildLlama adds it without autoplay, so the llama's script has to start it.
engine::AnimationClip Shake() {
    using engine::AnimatedProperty;
    using engine::Interpolation;
    engine::AnimationClip clip{.name = "LlamaShakeAnimation", .length = 0.4f};
    clip.Curve("", AnimatedProperty::RotationZ,
               {{0.0f, 0.0f, Interpolation::Smooth},
                {0.1f, 14.0f, Interpolation::Smooth},
                {0.2f, -12.0f, Interpolation::Smooth},
                {0.3f, 6.0f, Interpolation::Smooth},
                {0.4f, 0.0f, Interpolation::Smooth}});
    return clip;
}

// Bits of a burst or a tap: coloured paper or sparkles flung out around the llama.
GameObject* Burst(const engine::ObjectRef& layer, std::string sprite, int count, float power, float size) {
    static constexpr engine::Color colours[] = {
        engine::Color::FromBytes(255, 94, 160), engine::Color::FromBytes(255, 214, 64),
        engine::Color::FromBytes(80, 210, 255), engine::Color::FromBytes(130, 230, 110)};
    // The layer is resolved when the burst is made, not when its template was set up. One group
    // holds all the pieces, so they can be removed together.
    GameObject* group = ui::MakeGroup(layer.Get(), "Burst", ui::Centered({0, 0}, {10, 10}));
    for (int i = 0; i < count; ++i) {
        // The four colours repeat in turn: ten pieces use the first two three times and the last
        // two twice. The sprite name is copied and not moved, because the next piece needs it
        // again.
        engine::Image* piece =
            Picture(group, "Piece", ui::Centered({0, 0}, {size, size}), sprite, colours[i % 4]);
        piece->GetGameObject().GetTransform().SetLocalEulerAngles(
            {0, 0, engine::Random::Range(-180.0f, 180.0f)});
        auto* body = piece->GetGameObject().AddComponent<UiBody>();
        // Spin may go either way, so the pieces do not all turn alike.
        body->spin = engine::Random::Range(-540.0f, 540.0f);
        body->lifeTime = 1.4f;
        auto* fling = piece->GetGameObject().AddComponent<LlamaExplosion>();
        // The fling works on the body added just above, so the body has to exist first.
        fling->rb = body;
        // Each piece gets between 0.6 and 1.2 times the given power: 900 becomes 540 to 1080,
        // which spreads the pieces out.
        fling->ForcePower = power * engine::Random::Range(0.6f, 1.2f);
    }
    // The delay of 2 s is longer than the pieces' lifeTime of 1.4 s, so the group is not removed
    // in mid-flight. The caller still gets a live object.
    engine::Destroy(group, 2.0f);
    return group;
}

// Makes one hidden llama and links it to both controllers. The number of presents goes into
// MyCount and also picks the field in MenuReward: 1 fills Llama1, any other number Llama2.
void BuildLlama(GameObject* canvas, MenuReward* reward, GiftController* gifts, std::string name,
                int presents) {
    // A fully transparent button serves as the tap area, with the light and the body as its
    // children. It is made without a handler because the script that handles the tap is added to
    // this same object further down.
    engine::Button* button = ui::MakeButton(canvas, name, ui::Centered({0, 0}, {440, 440}),
                                            Palette::White.WithAlpha(0.0f), "", {});
    GameObject* llama = &button->GetGameObject();
    llama->SetActive(false);
    // Created before the body, so it lies behind it.
    engine::Image* light =
        Picture(llama, "LlamaLight", ui::Centered({0, 0}, {560, 560}), "RewardRays", Palette::White);
    light->GetGameObject().SetActive(false);
    engine::Image* body = Picture(llama, "LlamaGroup", ui::Centered({0, 0}, {420, 420}), "RewardLlama");
    auto* script = llama->AddComponent<LlamaPositionScript>();
    script->Gifts = gifts;
    script->MyCount = presents;
    // In this order the points lead from the far upper left, down and up twice with smaller
    // swings, past the middle to x 260, and end at the centre.
    script->StartPosition = {-1300, 620};
    script->DownPosition = {-520, -200};
    script->UpPosition = {-240, 240};
    script->DownPosition2 = {120, -120};
    script->UpPosition2 = {260, 140};
    script->NeedPosition = {0, 0};
    script->time = 42.0f;
    script->Source = RewardScreens::Sound(llama);
    script->WooshSound = engine::AudioClips::Get("whoosh");
    script->HitSound = engine::AudioClips::Get("hit");
    script->BrokenSound = engine::AudioClips::Get("break");
    script->OpeningSound = engine::AudioClips::Get("open");
    script->LlamaGroup = &body->GetGameObject();
    script->LlamaLight = &light->GetGameObject();
    script->BoxCollider = button;
    // The animation sits on the body picture and not on the button, so shaking does not turn the
    // tap area.
    script->Anim =
        body->GetGameObject().AddComponent<engine::Animation>(engine::AnimationDef{.clips = {Shake()}});
    // Captured by value in the factories below, which run after this function has returned. Bursts
    // are parented to the canvas and not to the llama, so they stay visible when the llama itself
    // is hidden.
    const engine::ObjectRef layer = canvas;
    // Each use of a template runs its factory and gives a new burst. The arguments are the number
    // of pieces, their power and their size: this is the small one with 10 pieces at 900, against
    // 40 at 1500 for Confetti.
    script->ConfettiDrop = engine::Template{"ConfettiDrop", [layer] {
                                                return Burst(layer, "RewardConfetti", 10, 900, 26);
                                            }};
    script->Particles = engine::Template{"Particles", [layer] {
                                             return Burst(layer, "RewardSparkle", 8, 700, 40);
                                         }};
    script->Confetti = engine::Template{"Confetti", [layer] {
                                            return Burst(layer, "RewardConfetti", 40, 1500, 30);
                                        }};
    // Fewer but much larger pieces, 14 of size 90, thrown the hardest of the four.
    script->LlamaExplosion = engine::Template{"LlamaExplosion", [layer] {
                                                  return Burst(layer, "RewardPiece", 14, 1700, 90);
                                              }};
    button->onClick.emplace_back(ui::Call(script, &LlamaPositionScript::Tap));
    (presents == 1 ? reward->Llama1 : reward->Llama2) = llama;
}

// Every item a llama may give, hidden, named by its ownership key.
void BuildPresents(GameObject* layer, GiftController* gifts) {
    // Headers, arrays and ItemsGroup are all indexed by the category number, so their order has to
    // follow ShopCategory. A new category needs an entry in each.
    static constexpr std::string_view headers[] = {"ShopTabColours", "ShopTabCars", "ShopTabTanks",
                                                   "ShopTabHats", "ShopTabEffects"};
    const auto palette = shell::ColorManager::Palette();
    std::vector<engine::ObjectRef>* arrays[] = {&gifts->ColorsArray, &gifts->CarsArray, &gifts->TanksArray,
                                                &gifts->HatsArray, &gifts->EffectsArray};
    for (int c = 0; c < kShopCategoryCount; ++c) {
        // The headers share one position and start hidden, so the one for the present's category
        // can be shown alone.
        engine::Text* header =
            RewardScreens::Caption(layer, "Header", ui::Centered({0, 300}, {900, 100}), headers[c], 72.0f);
        header->SetOutline(kTrim, 5.0f);
        header->GetGameObject().SetActive(false);
        gifts->ItemsGroup.at(static_cast<size_t>(c)) = &header->GetGameObject();
        for (const ShopItem& item : ShopItems(static_cast<ShopCategory>(c))) {
            // Free items and items without a key are left out, since there is no ownership to
            // give.
            if (item.isFree || item.buyKey.empty()) {
                continue;
            }
            const bool colour = item.category == ShopCategory::Colour;
            // Colour items share a sprite style and get their look from the tint. Item numbers
            // start at 1, so colour 1 reads palette entry 0; a number outside the palette throws.
            const engine::Color tint =
                colour ? palette.at(static_cast<size_t>(item.number - 1)) : Palette::White;
            engine::Image* picture =
                Picture(layer, item.buyKey, ui::Centered({0, 40}, {360, 360}), item.sprite, tint);
            picture->GetGameObject().SetActive(false);
            arrays[c]->emplace_back(&picture->GetGameObject());
        }
    }
}

}  // namespace

void RewardScreens::BuildDaily(GameObject* main, GameObject* corner) {
    GameObject* logic = Logic("DailyReward");
    auto* reward = logic->AddComponent<MenuReward>();
    reward->Source = logic->GetComponent<engine::AudioSource>();
    reward->ButtonSound = engine::AudioClips::Get("click");
    reward->ButtonBackSound = engine::AudioClips::Get("click_back");
    reward->CashSound = engine::AudioClips::Get("cash");

    engine::Button* entry = EntryButton(corner, "DailyRewardButton", {0, 1}, {140, -105}, "RewardGift",
                                        "RewardDailyTitle", ui::Call(reward, &MenuReward::OpenRewardCanvas));
    // The exclamation mark is a child of the red circle, so hiding the circle hides both.
    engine::Image* mark = Picture(&entry->GetGameObject(), "ReadyMark", ui::At({1, 1}, {-24, -24}, {56, 56}),
                                  "Circle", Palette::Danger);
    ui::MakeText(&mark->GetGameObject(), "Bang", ui::Fill(), "!", 40.0f, Palette::White,
                 engine::TextAnchor::MiddleCenter, true);
    mark->GetGameObject().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Pulse(0.18f, 0.9f)}, .autoplay = "Pulse"});
    mark->GetGameObject().SetActive(false);
    reward->ReadyMark = &mark->GetGameObject();

    // The panel: five days in a row, ticks on those taken, a glow on the one the next claim pays.
    GameObject* panel = Overlay(main, "RewardPanel");
    reward->RewardPanel = panel;
    ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {1560, 820}), Palette::BackgroundLight);
    Caption(panel, "Title", ui::Centered({0, 320}, {1100, 120}), "RewardDailyTitle", 80.0f)
        ->SetOutline(kTrim, 5.0f);
    CloseButton(panel, "CloseRewardCanvas", {700, 330}, ui::Call(reward, &MenuReward::CloseRewardCanvas));
    // The tiles are centred at x -580, -290, 0, 290 and 580. LightArray and CorrectArray are
    // filled in the same pass, so index 0 is the first day in both.
    for (int day = 0; day < MenuReward::kDays; ++day) {
        const float x = -580.0f + 290.0f * static_cast<float>(day);
        // Made before the tile so that it lies behind it. At 286 by 366 against 260 by 340 it
        // shows as a rim of 13 units on each side.
        engine::Image* glow = ui::MakeImage(panel, "Light" + std::to_string(day),
                                            ui::Centered({x, 20}, {286, 366}), Palette::Gold);
        glow->GetGameObject().AddComponent<engine::Animation>(
            engine::AnimationDef{.clips = {Pulse(0.04f, 1.0f)}, .autoplay = "Pulse"});
        glow->GetGameObject().SetActive(false);
        reward->LightArray.emplace_back(&glow->GetGameObject());
        engine::Image* tile = ui::MakeImage(panel, "Day" + std::to_string(day),
                                            ui::Centered({x, 20}, {260, 340}), Palette::Background);
        GameObject* face = &tile->GetGameObject();
        ui::MakeText(face, "Number", ui::At({0.5f, 1}, {0, -40}, {200, 60}), std::to_string(day + 1), 52.0f,
                     Palette::Muted, engine::TextAnchor::MiddleCenter, true);
        // Days beyond the end of kCoinDays pay a llama. The amount below reads kCoinDays only on
        // coin days, so its at call stays in range. Index 3, the fourth tile, shows one present
        // and the other llama day two, matching the counts given to BuildLlama.
        const bool llama = day >= static_cast<int>(MenuReward::kCoinDays.size());
        Picture(face, "Prize", ui::Centered({0, 10}, {170, 170}), llama ? "RewardLlama" : "Coin");
        engine::Text* amount =
            ui::MakeText(face, "Amount", ui::At({0.5f, 0}, {0, 50}, {230, 70}),
                         llama ? std::string(day == 3 ? "1 x" : "2 x")
                               : std::to_string(MenuReward::kCoinDays.at(static_cast<size_t>(day))),
                         54.0f, Palette::Gold, engine::TextAnchor::MiddleCenter, true);
        amount->SetOutline(kTrim, 4.0f);
        // The count moves 30 units left of the middle to make room for the present icon at 60 to
        // the right.
        if (llama) {
            Picture(face, "PresentIcon", ui::At({0.5f, 0}, {60, 50}, {60, 60}), "RewardGift");
            amount->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-30, 50});
        }
        engine::Image* tick = Picture(face, "Tick", ui::At({1, 1}, {-40, -40}, {90, 90}), "RewardTick");
        tick->GetGameObject().SetActive(false);
        reward->CorrectArray.emplace_back(&tick->GetGameObject());
    }
    engine::Button* claim = WideButton(panel, "GetReward", ui::Centered({0, -320}, {520, 130}), Palette::Good,
                                       "RewardClaim", ui::Call(reward, &MenuReward::GetReward));
    claim->GetGameObject().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Pulse(0.05f, 0.8f)}, .autoplay = "Pulse"});
    // The claim button and its greyed copy share one position. The claim button is left active
    // here and the copy is hidden, until MenuReward chooses between them.
    reward->ActiveButton = &claim->GetGameObject();
    reward->DisableButton =
        GreyedCopy(panel, "RewardTomorrow", ui::Centered({0, -320}, {520, 130}), "RewardTomorrow");
    reward->DisableButton->SetActive(false);

    CoinsWon won = CoinsWonScreen(main, "GetCoinsCanvas");
    reward->GetCoinsCanvas = won.root;
    won.x2->onClick.emplace_back(ui::Call(reward, &MenuReward::BonusButton));
    won.close->onClick.emplace_back(ui::Call(reward, &MenuReward::CloseGiftCanvas));
    // Two similar names, two different buttons: DisabledButton is the greyed doubling button of
    // the coins screen, while DisableButton above is the greyed claim button of the panel.
    reward->X2Button = &won.x2->GetGameObject();
    reward->DisabledButton = won.x2Disabled;
    WireCount(reward->Count, logic, won.coins);

    // The llama days.
    GameObject* giftLogic = Logic("LlamaGifts");
    auto* gifts = giftLogic->AddComponent<GiftController>();
    gifts->Reward = reward;
    gifts->Source = giftLogic->GetComponent<engine::AudioSource>();
    gifts->CashSound = engine::AudioClips::Get("cash");
    // The menu object may be absent; the reference then keeps its default and the rest of the
    // screen is still built.
    if (GameObject* menu = GameObject::Find("MenuController")) {
        gifts->CheckForAchieves = menu->GetComponent<shell::CheckForAchieves>();
    }
    GameObject* llamas = Overlay(main, "LlamaCanvas");
    reward->LlamaCanvas = llamas;
    // The rays come first so that they turn behind the caption and the llamas. One clip plays from
    // the start and needs no further control.
    Picture(llamas, "Rays", ui::Centered({0, 0}, {1000, 1000}), "RewardRays", Palette::Gold.WithAlpha(0.5f))
        ->GetGameObject()
        .AddComponent<engine::Animation>(engine::AnimationDef{.clips = {Spin(16.0f)}, .autoplay = "Spin"});
    Caption(llamas, "LlamaTap", ui::Centered({0, 420}, {1200, 120}), "LlamaTap", 80.0f)
        ->SetOutline(kTrim, 5.0f);
    // The second number is how many presents the llama holds. Both start hidden in the same place,
    // and MenuReward can reach each through its own field.
    BuildLlama(llamas, reward, gifts, "Llama1", 1);
    BuildLlama(llamas, reward, gifts, "Llama2", 2);

    // A child of the llama canvas, so it disappears with that canvas. It is made after the llamas
    // and therefore lies over them.
    GameObject* presents = Overlay(llamas, "GiftsLayer");
    gifts->GiftsLayer = presents;
    Picture(presents, "Rays", ui::Centered({0, 40}, {900, 900}), "RewardRays", Palette::Gold.WithAlpha(0.8f))
        ->GetGameObject()
        .AddComponent<engine::Animation>(engine::AnimationDef{.clips = {Spin(10.0f)}, .autoplay = "Spin"});
    Caption(presents, "LlamaPresent", ui::Centered({0, 420}, {1200, 120}), "LlamaPresent", 84.0f)
        ->SetOutline(kTrim, 6.0f);
    // The item pictures are added after the rays and before the collect button, so they lie over
    // the first and under the second.
    BuildPresents(presents, gifts);
    WideButton(presents, "GetGift", ui::Centered({0, -330}, {460, 130}), Palette::Good, "RewardCollect",
               ui::Call(gifts, &GiftController::GetGift));

    // Llama coins get their own screen and handlers, separate from the one for coin days, because
    // GiftController and not MenuReward pays and closes here. Its close button calls GetCoins.
    CoinsWon coins = CoinsWonScreen(llamas, "LlamaCoins");
    gifts->CoinsLayer = coins.root;
    coins.x2->onClick.emplace_back(ui::Call(gifts, &GiftController::BonusButton));
    coins.close->onClick.emplace_back(ui::Call(gifts, &GiftController::GetCoins));
    gifts->X2Button = &coins.x2->GetGameObject();
    gifts->DisabledButton = coins.x2Disabled;
    WireCount(gifts->Count, giftLogic, coins.coins);
}

}  // namespace progression
