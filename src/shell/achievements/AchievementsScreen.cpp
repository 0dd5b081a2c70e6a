/*
 * Builds the scrolling list and its cards, with the widgets for all states made up front and those
 * not yet needed switched off. BuildCard hands these widgets to the card's AchievementsScript,
 * which does the showing, hiding and resizing from then on. The script picks some of them by
 * index, so the order in which LockedObjects, ActiveObjects and Arrows are filled here is part of
 * the contract between the two. The cards share one audio source and one AchievementsGroup, which
 * folds and sorts them.
 */
#include "shell/achievements/AchievementsScreen.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/achievements/AchievementCards.h"
#include "shell/achievements/AchievementsGroup.h"
#include "shell/achievements/AchievementsScript.h"
#include "shell/ui/UiFrame.h"
#include "shell/ui/UiKit.h"

namespace shell {

namespace {

using engine::GameObject;
using engine::RectTransformDef;
using ui::Palette;

// A rect hung from the card's top edge, so unfolding only adds room below.
RectTransformDef FromTop(glm::vec2 anchorX, glm::vec2 position, glm::vec2 size,
                         glm::vec2 pivot = {0.5f, 0.5f}) {
    // Both anchors sit at y = 1, so a negative y counts down from the top edge. An anchorX of {1,
    // 1} counts from the right edge: {-230, -90} puts the centre 230 units in from the right and
    // 90 down, the middle of a folded card 180 high.
    return RectTransformDef{.anchorMin = {anchorX.x, 1},
                            .anchorMax = {anchorX.y, 1},
                            .pivot = pivot,
                            .anchoredPosition = position,
                            .sizeDelta = size};
}

engine::Image* Icon(GameObject* parent, std::string name, const RectTransformDef& rect, engine::Color color,
                    std::string sprite) {
    // The icon is no raycast target, so it does not catch a tap meant for the card's button.
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, color, std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

GameObject* BuildCard(GameObject* list, int number, AchievementsGroup* group,
                      const std::function<void()>& updateCoins, engine::AudioSource* source) {
    const std::string n = std::to_string(number);
    const AchievementCard& data = AchievementCardOf(number);
    // The button is made without a handler because its handler belongs to the script, which can be
    // added only once the button's object exists. The colour is the same as the script's
    // CloseColor, so a card looks folded from the start.
    engine::Button* face =
        ui::MakeButton(list, "Achievement" + n, ui::Centered({0, 0}, AchievementsScript::kFoldedSize),
                       engine::Color::FromBytes(95, 0, 200), "", {});
    GameObject* object = &face->GetGameObject();
    auto* script = object->AddComponent<AchievementsScript>();
    face->onClick.push_back(ui::Call(script, &AchievementsScript::AchivmentButton));
    script->KeyName = AchievUnlock::Key(number);
    script->AchieveKey = std::string(data.counter);
    // A card without steps has target 0 in the table and counts as a single step, shown as 0 / 1
    // or 1 / 1.
    script->NeedProgressCount = data.target > 0 ? data.target : 1;
    script->MoneyCount = data.reward;
    script->AchievementsGroup = group;
    script->UpdateCoins = updateCoins;
    script->Source = source;
    script->ButtonSound = engine::AudioClips::Get("click");
    script->AchieveSound = engine::AudioClips::Get("achievement");
    // Fold reads index 0 and Unfold index 1.
    script->Arrows = {"ArrowDown", "ArrowUp"};

    // The medal: grey while locked, gold once unlocked, with a tick once its reward is taken.
    const RectTransformDef medalRect = FromTop({0, 0}, {100, -90}, {130, 130});
    GameObject* greyMedal =
        &Icon(object, "MedalLocked", medalRect, Palette::Muted, "MenuIcon_Medal")->GetGameObject();
    GameObject* lock = &Icon(object, "Lock", FromTop({0, 0}, {142, -128}, {64, 64}), Palette::White, "Lock")
                            ->GetGameObject();
    // Shares the grey medal's rect and is made after it, so it covers the grey one when switched
    // on.
    GameObject* goldMedal =
        &Icon(object, "Medal", medalRect, Palette::White, "MenuIcon_Medal")->GetGameObject();
    goldMedal->SetActive(false);
    // The lock has to stay at index 1: OnEnable hides just that entry for an unlocked card and
    // leaves the grey medal on beneath the gold one.
    script->LockedObjects = {greyMedal, lock};

    engine::Text* title = ui::MakeLocalText(
        object, "Title", FromTop({0, 0}, {200, -52}, {730, 70}, {0, 0.5f}), "Achieve" + n + "Title", 46.0f,
        Palette::White, engine::TextAnchor::MiddleLeft, true);
    // Style is copied out, changed and set again. A long translation stays on one line and shrinks
    // from 46 to no less than 26.
    engine::TextStyle style = title->Style();
    style.wrap = false;
    style.autoSize = true;
    style.minFontSize = 26.0f;
    title->SetStyle(style);

    // The progress bar fills from its left end.
    ui::MakeImage(object, "BarTrack", FromTop({0, 0}, {200, -125}, {540, 30}, {0, 0.5f}),
                  Palette::Ink.WithAlpha(0.45f));
    // ShowProgress scales the bar in x, and the pivot at x = 0 keeps its left end in place. At 3
    // of 8 the scale is 0.375, so 202.5 of the 540 units show.
    engine::Image* bar =
        ui::MakeImage(object, "Bar", FromTop({0, 0}, {200, -125}, {540, 30}, {0, 0.5f}), Palette::Gold);
    bar->SetRaycastTarget(false);
    script->Bar = &bar->GetGameObject();
    script->ProgressText =
        ui::MakeText(object, "Progress", FromTop({0, 0}, {760, -125}, {170, 44}, {0, 0.5f}), "", 34.0f,
                     Palette::White, engine::TextAnchor::MiddleLeft, true);

    script->MoneyIcon =
        Icon(object, "MoneyIcon", FromTop({0, 0}, {975, -90}, {70, 70}), Palette::White, "Coin");
    // The text is empty here because OnEnable writes MoneyCount into it.
    script->MoneyText = ui::MakeText(object, "MoneyText", FromTop({0, 0}, {1020, -90}, {115, 70}, {0, 0.5f}),
                                     "", 46.0f, Palette::Gold, engine::TextAnchor::MiddleLeft, true);
    script->MoneyText->SetOutline(Palette::Ink, 3.0f);
    engine::TextStyle money = script->MoneyText->Style();
    money.wrap = false;
    money.autoSize = true;
    money.minFontSize = 24.0f;
    script->MoneyText->SetStyle(money);

    engine::Button* take =
        ui::MakeButton(object, "GetAchieve" + n, FromTop({1, 1}, {-230, -90}, {240, 124}), Palette::Good,
                       "AchieveTake", ui::Call(script, &AchievementsScript::GetAchieve), 44.0f);
    take->GetGameObject().SetActive(false);
    // Index 0, the medal, stays on after the reward is taken; index 1, the take button, is
    // switched off then. Swapping them would leave the button up for a second payment.
    script->ActiveObjects = {goldMedal, &take->GetGameObject()};
    // The tick has the take button's place. The two do not overlap, since the script hides the
    // button whenever it shows the tick.
    GameObject* tick = &Icon(object, "Taken", FromTop({1, 1}, {-230, -90}, {96, 96}), Palette::Good, "Tick")
                            ->GetGameObject();
    tick->SetActive(false);
    script->UnlockedObjects = {tick};

    script->ArrowImg =
        Icon(object, "Arrow", FromTop({1, 1}, {-60, -90}, {50, 50}), Palette::White, "ArrowDown");
    // The text is 90 high and centred 225 below the top, so it spans 180 to 270: just under a
    // folded card (180) and inside an unfolded one (280).
    engine::Text* description = ui::MakeLocalText(
        object, "Description", FromTop({0, 0}, {200, -225}, {1150, 90}, {0, 0.5f}), "Achieve" + n + "Desc",
        36.0f, Palette::White.WithAlpha(0.9f), engine::TextAnchor::MiddleLeft);
    description->GetGameObject().SetActive(false);
    script->Description = &description->GetGameObject();

    GameObject* outline = ui::MakeFrame(object, "Outline", Palette::Gold, 6.0f);
    outline->SetActive(false);
    script->MyOutline = outline;
    // The white flash over the card when a reward is taken. Its pivot is at the top, so when Fold
    // and Unfold resize it through Whitetran it grows downwards with the card.
    engine::Image* white = ui::MakeImage(
        object, "WhiteObject", FromTop({0.5f, 0.5f}, {0, 0}, AchievementsScript::kFoldedSize, {0.5f, 1}),
        Palette::White.WithAlpha(0.6f));
    white->SetRaycastTarget(false);
    white->GetGameObject().SetActive(false);
    script->WhiteObject = &white->GetGameObject();
    script->Whitetran = white->GetGameObject().GetComponent<engine::RectTransform>();
    return object;
}

}  // namespace

AchievementsGroup* BuildAchievementsScreen(GameObject* screen, std::function<void()> updateCoins) {
    engine::Image* view = ui::MakeImage(screen, "AchievementScroll", ui::Centered({0, -70}, {1560, 860}),
                                        Palette::Ink.WithAlpha(0.25f));
    // The list spans the view's width and hangs from its top edge by the pivot, so added height
    // extends it downwards. The height of 0 is a start value, left to the layout components below.
    GameObject* list = ui::MakeGroup(&view->GetGameObject(), "AchievementsGroup",
                                     RectTransformDef{.anchorMin = {0, 1},
                                                      .anchorMax = {1, 1},
                                                      .pivot = {0.5f, 1},
                                                      .anchoredPosition = {0, 0},
                                                      .sizeDelta = {0, 0}});
    // The side padding fits the card width: 1560 for the view less 35 on each side leaves 1490,
    // the x of kFoldedSize.
    list->AddComponent<engine::VerticalLayoutGroup>(
        engine::VerticalLayoutGroupDef{.padding = {.left = 35, .right = 35, .top = 20, .bottom = 20},
                                       .spacing = 16,
                                       .controlChildWidth = true});
    list->AddComponent<engine::ContentSizeFitter>();
    view->GetGameObject().AddComponent<engine::ScrollRect>(
        engine::ScrollRectDef{.content = list->GetComponent<engine::RectTransform>(),
                              .movementType = engine::ScrollMovement::Elastic});
    auto* source = screen->AddComponent<engine::AudioSource>();
    auto* group = list->AddComponent<AchievementsGroup>();
    // AS and Achievements start in the same order, but GetPos sorts Achievements alone, so an
    // index into one must not be used for the other after a sort.
    for (int number = 1; number <= AchievUnlock::kAchievementCount; ++number) {
        GameObject* card = BuildCard(list, number, group, updateCoins, source);
        group->AS.emplace_back(card->GetComponent<AchievementsScript>());
        group->Achievements.emplace_back(card);
    }
    return group;
}

}  // namespace shell
