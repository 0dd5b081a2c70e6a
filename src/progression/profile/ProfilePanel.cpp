/*
 * Builds the level badge, the profile panel and the level-up panel in code and connects them to
 * their logic. BuildProfileScreens creates the two components first, then passes them to the three
 * builders, which store each created text, image and object in the component's fields and bind the
 * buttons to LevelController methods. Parts that appear only in certain states are switched off as
 * they are built, and LevelController turns them on later. RankOfLevel decides which rank title
 * each level shares.
 */
#include "progression/profile/ProfilePanel.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "progression/profile/LevelController.h"
#include "progression/profile/ProfileScript.h"
#include "shell/ui/UiKit.h"

namespace progression {

namespace {

using engine::GameObject;
using engine::RectTransformDef;
namespace ui = shell::ui;
using ui::Palette;

// Lays a fill image over a faint track of the same size and returns the fill, whose amount
// LevelController::UpdateScore sets later. The track takes its name before the string is moved
// into the fill, so the two calls must keep this order.
engine::Image* MakeBar(GameObject* parent, std::string name, const RectTransformDef& rect) {
    ui::MakeImage(parent, name + "Track", rect, Palette::InkSoft.WithAlpha(0.3f));
    engine::Image* fill = ui::MakeImage(parent, std::move(name), rect, Palette::Good);
    fill->SetFillAmount(0.0f);
    // The fill ignores raycasts, so it does not catch taps itself.
    fill->SetRaycastTarget(false);
    return fill;
}

// One object per rank title, each list entry pointing at the title of its level.
std::vector<engine::ObjectRef> RankTitles(GameObject* parent, const RectTransformDef& rect, int firstLevel) {
    // RankOfLevel gives up to 10 for level 50, so kRankCount must be at least 11 for the lookups
    // below to stay inside this array.
    std::array<GameObject*, kRankCount> titles{};
    for (int rank = 0; rank < kRankCount; ++rank) {
        titles[static_cast<size_t>(rank)] =
            &ui::MakeLocalText(parent, "Rank" + std::to_string(rank + 1), rect,
                               "Rank" + std::to_string(rank + 1), 44.0f, Palette::Primary,
                               engine::TextAnchor::MiddleCenter, true)
                 ->GetGameObject();
        // All titles start hidden; LevelController shows the one for the current level.
        titles[static_cast<size_t>(rank)]->SetActive(false);
    }
    std::vector<engine::ObjectRef> entries;
    // The first level fixes the index offset: starting at 0 gives 51 entries with index equal to
    // level, starting at 1 gives 50 entries with index level - 1. Levels 5 to 9 all point at the
    // same object, "Rank2".
    for (int level = firstLevel; level <= LevelController::kMaxLevel; ++level) {
        entries.emplace_back(titles[static_cast<size_t>(RankOfLevel(level))]);
    }
    return entries;
}

// Scales x and y together from 1 to 1.15 at half a second and back to 1 at the end. The first and
// last keys are equal, so the loop restarts without a jump.
engine::AnimationClip Pulse() {
    using engine::Interpolation;
    engine::AnimationClip clip{.name = "LevelReady", .length = 1.0f, .wrapMode = engine::WrapMode::Loop};
    for (engine::AnimatedProperty axis :
         {engine::AnimatedProperty::ScaleX, engine::AnimatedProperty::ScaleY}) {
        clip.Curve("", axis,
                   {{0.0f, 1.0f, Interpolation::Smooth},
                    {0.5f, 1.15f, Interpolation::Smooth},
                    {1.0f, 1.0f, Interpolation::Smooth}});
    }
    return clip;
}

// The badge is a button with a fully transparent background, and its visible parts are children
// laid on top of it. Those images ignore raycasts so that taps reach the button, which calls
// OpenLevel.
void BuildBadge(GameObject* canvas, LevelController* level) {
    engine::Button* badge =
        ui::MakeButton(canvas, "LevelBadge", ui::At({0, 0}, {122, 150}, {190, 190}),
                       Palette::Card.WithAlpha(0.0f), "", ui::Call(level, &LevelController::OpenLevel));
    GameObject* object = &badge->GetGameObject();
    engine::Image* glow = ui::MakeImage(object, "LightCircle", ui::Centered({0, 10}, {200, 200}),
                                        Palette::Gold.WithAlpha(0.45f), "Circle");
    glow->SetRaycastTarget(false);
    // Hidden until GetLevel finds a level-up ready; the arrow group below starts hidden for the
    // same reason.
    glow->GetGameObject().SetActive(false);
    level->LightCircle = &glow->GetGameObject();
    engine::Image* star =
        ui::MakeImage(object, "Star", ui::Centered({0, 10}, {160, 160}), Palette::Gold, "Star");
    star->SetRaycastTarget(false);
    level->LevelNumText =
        ui::MakeText(&star->GetGameObject(), "LevelNumText", ui::Centered({0, -6}, {90, 70}), "0", 52.0f,
                     Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    GameObject* ready = ui::MakeGroup(object, "LevelAnimation", ui::Centered({0, 4}, {80, 80}));
    // The autoplay name must match the name given to the clip in Pulse, or there is no clip for it
    // to refer to.
    ready->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Pulse()}, .autoplay = "LevelReady"});
    engine::Image* arrow = ui::MakeImage(ready, "Arrow", ui::Fill(), Palette::Good, "Triangle");
    arrow->SetRaycastTarget(false);
    ready->SetActive(false);
    level->LevelAnimation = ready;
    level->PointLine = MakeBar(object, "PointLine", ui::Centered({0, -84}, {170, 20}));
}

// Adds a translated label on the left and an empty value text on the right, and stores the value
// text in the reference passed in, so the caller's field is what later code writes to.
void StatRow(GameObject* card, int row, const char* labelKey, engine::Ref<engine::Text>& value) {
    // Rows step down by 74 units: row 0 sits at 150 and row 5 at 150 - 370 = -220.
    const float y = 150.0f - 74.0f * static_cast<float>(row);
    ui::MakeLocalText(card, std::string(labelKey), ui::Centered({-260, y}, {460, 64}), labelKey, 36.0f,
                      Palette::InkSoft, engine::TextAnchor::MiddleLeft);
    value = ui::MakeText(card, "Stat" + std::to_string(row + 1), ui::Centered({210, y}, {560, 64}), "", 36.0f,
                         Palette::Ink, engine::TextAnchor::MiddleRight, true);
}

// Fills fields of both components: the level, rank and bar go to LevelController, the picture and
// the six statistics to ProfileScript. The panel stays hidden until OpenLevel shows it, and its
// back button calls BackToMain.
void BuildProfilePanel(GameObject* canvas, LevelController* level, ProfileScript* profile) {
    GameObject* panel = ui::MakeGroup(canvas, "ProfileCanvas", ui::Fill());
    panel->SetActive(false);
    level->ProfileCanvas = panel;
    ui::MakeImage(panel, "Shade", ui::Fill(), Palette::Shade, "");
    GameObject* card = &ui::MakeImage(panel, "ProfileCard", ui::Centered({0, 0}, {1500, 900}), Palette::Card)
                            ->GetGameObject();
    ui::MakeLocalText(card, "ProfileTitle", ui::At({0.5f, 1}, {0, -70}, {900, 90}), "ProfileTitle", 64.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);

    engine::Image* star =
        ui::MakeImage(card, "ProfileStar", ui::Centered({-520, 200}, {200, 200}), Palette::Gold, "Star");
    level->ProfileLevelNumText =
        ui::MakeText(&star->GetGameObject(), "ProfileLevelNumText", ui::Centered({0, -8}, {110, 80}), "0",
                     64.0f, Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    // Starts at level 0 because LevelController indexes ProfileRankText by the level itself.
    level->ProfileRankText = RankTitles(card, ui::Centered({-520, 60}, {380, 60}), 0);
    level->ProfilePointLine = MakeBar(card, "ProfilePointLine", ui::Centered({-520, 0}, {300, 26}));

    ui::MakeLocalText(card, "ProfileMostPlayed", ui::Centered({-520, -110}, {380, 56}), "ProfileMostPlayed",
                      34.0f, Palette::InkSoft);
    // The picture starts as the one named by the profile's UnkowImg field, so the component has to
    // exist before this panel is built.
    profile->LevelImg = ui::MakeImage(card, "LevelImg", ui::Centered({-520, -240}, {190, 190}),
                                      Palette::White, profile->UnkowImg);

    GameObject* stats = ui::MakeGroup(card, "Stats", ui::Centered({220, 0}, {1000, 600}));
    StatRow(stats, 0, "ProfilePlayTime", profile->Stat1);
    StatRow(stats, 1, "ProfileGamesPlayed", profile->Stat2);
    StatRow(stats, 2, "ProfileTournamentsDone", profile->Stat3);
    StatRow(stats, 3, "ProfileAdventuresDone", profile->Stat4);
    StatRow(stats, 4, "ProfileEarned", profile->Stat5);
    StatRow(stats, 5, "ProfileSpent", profile->Stat6);

    ui::MakeButton(card, "ProfileBack", ui::At({0.5f, 0}, {0, 90}, {420, 120}), Palette::Secondary,
                   "ButtonBack", ui::Call(level, &LevelController::BackToMain));
}

// Prepares the panel that LevelUp opens. The texts made here hold placeholders, "1" and "0", which
// LevelUp replaces with the new level and the coins paid.
void BuildLevelUpPanel(GameObject* canvas, LevelController* level) {
    GameObject* panel = ui::MakeGroup(canvas, "NewLevelPanel", ui::Fill());
    panel->SetActive(false);
    level->NewLevelPanel = panel;
    ui::MakeImage(panel, "Shade", ui::Fill(), Palette::Shade, "");
    GameObject* card = &ui::MakeImage(panel, "LevelUpCard", ui::Centered({0, 0}, {1000, 800}), Palette::Card)
                            ->GetGameObject();
    ui::MakeLocalText(card, "LevelUpTitle", ui::At({0.5f, 1}, {0, -70}, {860, 100}), "LevelUpTitle", 72.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    engine::Image* star =
        ui::MakeImage(card, "LevelUpStar", ui::Centered({0, 150}, {240, 240}), Palette::Gold, "Star");
    level->LevelUpText =
        ui::MakeText(&star->GetGameObject(), "LevelUpText", ui::Centered({0, -10}, {130, 90}), "1", 76.0f,
                     Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    // Starts at level 1, since this panel appears only after a level has been gained; LevelUp
    // looks titles up at CurLevel - 1.
    level->RankText = RankTitles(card, ui::Centered({0, 0}, {700, 64}), 1);
    ui::MakeImage(card, "CoinIcon", ui::Centered({-120, -90}, {100, 100}), engine::Color::White(), "Coin");
    engine::Text* coins = ui::MakeText(card, "CoinsText", ui::Centered({60, -90}, {260, 100}), "0", 72.0f,
                                       Palette::Gold, engine::TextAnchor::MiddleLeft, true);
    coins->SetOutline(Palette::Ink, 4.0f);
    level->CoinsText = coins;

    // Both versions of the double button use this one rectangle, so swapping them in
    // LevelController::Update looks like a single button changing state.
    const RectTransformDef spot = ui::Centered({-200, -250}, {440, 130});
    engine::Button* x2 = ui::MakeButton(card, "X2Button", spot, Palette::Good, "LevelUpDouble",
                                        ui::Call(level, &LevelController::BonusButton));
    x2->GetGameObject().SetActive(false);
    level->X2Button = &x2->GetGameObject();
    // A plain image with the same label and no callback, so tapping it requests nothing.
    engine::Image* disabled = ui::MakeImage(card, "DisabledButton", spot, Palette::Muted);
    ui::MakeLocalText(&disabled->GetGameObject(), "Label", ui::Fill(), "LevelUpDouble", 48.0f,
                      Palette::White.WithAlpha(0.8f), engine::TextAnchor::MiddleCenter, true);
    level->DisabledButton = &disabled->GetGameObject();
    ui::MakeButton(card, "LevelUpClose", ui::Centered({240, -250}, {360, 130}), Palette::Primary,
                   "ButtonClose", ui::Call(level, &LevelController::CloseCanvas));
}

}  // namespace

// Groups levels in fives by integer division: 0 to 4 give rank 0, 7 gives 1, 49 gives 9, and 50
// stands alone at 10. Levels outside the range are clamped first, so -3 gives 0 and 60 gives 10.
int RankOfLevel(int level) {
    return std::clamp(level, 0, LevelController::kMaxLevel) / 5;
}

// Puts both components on one full-size root object and returns pointers to them. The components
// must be added before the builders run, because the builders write into their fields and bind
// buttons to the controller.
ProfileScreens BuildProfileScreens(GameObject* canvas) {
    GameObject* root = ui::MakeGroup(canvas, "Profile", ui::Fill());
    auto* profile = root->AddComponent<ProfileScript>();
    auto* level = root->AddComponent<LevelController>();
    // Lets the controller refresh the profile's coin figures after a payout.
    level->ProfileScript = profile;
    level->Source = root->AddComponent<engine::AudioSource>();
    level->ButtonSound = engine::AudioClips::Get("click");
    level->ButtonSoundBack = engine::AudioClips::Get("click_back");
    level->CashSound = engine::AudioClips::Get("cash");
    // The badge comes first and the two panels after it, all as children of the same root.
    BuildBadge(root, level);
    BuildProfilePanel(root, level, profile);
    BuildLevelUpPanel(root, level);
    return {level, profile};
}

}  // namespace progression
