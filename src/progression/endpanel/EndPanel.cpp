/*
 * Assembles the end-of-round panel as a hidden tree of objects and wires its buttons to one
 * GameEndButtons component. The root and the component come first, because the helpers bind button
 * callbacks to that component and store the objects they make in its fields. The triple offer goes
 * on the card in both modes; below it comes either the time bar with its decline button or the
 * restart and menu pair. Nothing is paid or counted while building: that waits until the component
 * is enabled.
 */
#include "progression/endpanel/EndPanel.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/SceneRegistry.h"
#include "progression/endpanel/GameEndButtons.h"
#include "progression/profile/GamePlayCounters.h"
#include "shell/ui/UiKit.h"

namespace progression {

namespace {

using engine::GameObject;
using engine::RectTransformDef;
namespace ui = shell::ui;
using ui::Palette;

void AddPlayIcon(GameObject* button, glm::vec2 at) {
    engine::Image* icon =
        ui::MakeImage(button, "PlayIcon", ui::At({0, 0.5f}, at, {54, 54}), Palette::White, "Triangle");
    icon->GetTransform().SetLocalEulerAngles({0, 0, -90});
    // The icon takes no raycasts, so a press on it is left to the button underneath.
    icon->SetRaycastTarget(false);
}

// The label sits right of the play icon, so a long one shrinks instead of running under it.
RectTransformDef BesideIcon(float top, float bottom) {
    // Stretches with the parent: top and bottom are fractions of its height, and the width is the
    // parent's less 130. On the 640 wide triple button the label is 510 wide and, moved 45 to the
    // right, runs from 110 to 620.
    return RectTransformDef{.anchorMin = {0, bottom},
                            .anchorMax = {1, top},
                            .pivot = {0.5f, 0.5f},
                            .anchoredPosition = {45, 0},
                            .sizeDelta = {-130, 0}};
}

// Builds the live button and its inert twin on the same spot, of which GameEndButtons shows one at
// a time. Only the live one is switched off here, so if Open finds no AdManager the inert copy
// stays on view.
void BuildTripleOffer(GameObject* card, GameEndButtons* panel) {
    const RectTransformDef spot = ui::Centered({0, -40}, {640, 140});
    engine::Button* x3 = ui::MakeButton(card, "X3Button", spot, Palette::Good, "",
                                        ui::Call(panel, &GameEndButtons::BonusButton), 50.0f);
    ui::MakeLocalText(&x3->GetGameObject(), "Label", BesideIcon(0.95f, 0.05f), "EndPanelTriple", 50.0f,
                      Palette::White, engine::TextAnchor::MiddleCenter, true);
    AddPlayIcon(&x3->GetGameObject(), {60, 0});
    x3->GetGameObject().SetActive(false);
    panel->X3Button = &x3->GetGameObject();

    // The inert copy that stands in while no video is ready, and says why.
    engine::Image* disabled = ui::MakeImage(card, "DisableX3Button", spot, Palette::Muted);
    // The two texts share the height without overlapping: of 140 units the caption gets 0.95 to
    // 0.4, which is 77, and the reason 0.4 to 0.08, about 45.
    ui::MakeLocalText(&disabled->GetGameObject(), "Label", BesideIcon(0.95f, 0.4f), "EndPanelTriple", 46.0f,
                      Palette::White.WithAlpha(0.8f), engine::TextAnchor::MiddleCenter, true);
    ui::MakeLocalText(&disabled->GetGameObject(), "Reason", BesideIcon(0.4f, 0.08f), "EndPanelNoVideo", 30.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter);
    AddPlayIcon(&disabled->GetGameObject(), {60, 0});
    panel->DisableX3Button = &disabled->GetGameObject();
}

void BuildTimeBar(GameObject* card, GameEndButtons* panel) {
    ui::MakeLocalText(card, "NextGameText", ui::Centered({0, -160}, {800, 60}), "EndPanelNextGame", 38.0f,
                      Palette::InkSoft);
    engine::Image* track = ui::MakeImage(card, "TimeTrack", ui::Centered({0, -220}, {800, 36}),
                                         Palette::InkSoft.WithAlpha(0.25f));
    // Pivot on the left, so the bar shrinks towards it.
    engine::Image* bar = ui::MakeImage(&track->GetGameObject(), "TimeLine",
                                       RectTransformDef{.anchorMin = {0, 0.5f},
                                                        .anchorMax = {0, 0.5f},
                                                        .pivot = {0, 0.5f},
                                                        .anchoredPosition = {0, 0},
                                                        .sizeDelta = {800, 36}},
                                       Palette::Primary);
    // GameEndButtons::Update writes this object's x scale: at 0.25 the 800 wide bar covers the
    // left 200 units of the track.
    panel->TimeLine = &bar->GetGameObject();
    engine::Button* no =
        ui::MakeButton(card, "NoButton", ui::Centered({0, -310}, {480, 110}), Palette::Secondary,
                       "EndPanelNoThanks", ui::Call(panel, &GameEndButtons::NoThanks), 44.0f);
    // SetTime shows it, in the same call that lets the bar start to shrink.
    no->GetGameObject().SetActive(false);
    panel->NoButton = &no->GetGameObject();
}

// The centres lie 460 apart and each button is 420 wide, which leaves a gap of 40. TimeLine and
// NoButton stay unset in this mode; the component drives the bar only when IsTournament is true.
void BuildQuickButtons(GameObject* card, GameEndButtons* panel) {
    ui::MakeButton(card, "RestartButton", ui::Centered({-230, -240}, {420, 130}), Palette::Primary,
                   "ButtonRestart", ui::Call(panel, &GameEndButtons::RestartButton));
    ui::MakeButton(card, "MainMenuButton", ui::Centered({230, -240}, {420, 130}), Palette::Secondary,
                   "ButtonMenu", ui::Call(panel, &GameEndButtons::MainMenuButton));
}

}  // namespace

GameEndButtons* BuildEndPanel(GameObject* canvas, EndPanelMode mode) {
    const bool tournament = mode == EndPanelMode::Tournament;
    GameObject* root = ui::MakeGroup(canvas, tournament ? "EndGameTournament" : "EndGame", ui::Fill());
    // Switched off before the component is added: OnEnable pays the coins at the first showing,
    // and at this point none of the component's fields has been filled.
    root->SetActive(false);
    auto* panel = root->AddComponent<GameEndButtons>();
    panel->IsTournament = tournament;
    // Looked up once, here, so the panel must be built while its own scene is the active one.
    panel->LevelNameKey = std::string(GamePlayCounters::KeyForScene(engine::SceneManager::ActiveSceneName()));
    panel->Source = root->AddComponent<engine::AudioSource>();
    panel->ButtonSound = engine::AudioClips::Get("click");
    panel->CashSound = engine::AudioClips::Get("cash");

    ui::MakeImage(root, "Shade", ui::Fill(), Palette::Shade, "");
    GameObject* card =
        &ui::MakeImage(root, "EndCard", ui::Centered({0, 0}, {1040, 780}), Palette::Card)->GetGameObject();
    ui::MakeLocalText(card, "EndTitle", ui::At({0.5f, 1}, {0, -80}, {900, 100}), "EndPanelTitle", 70.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    ui::MakeImage(card, "CoinIcon", ui::Centered({-190, 140}, {150, 150}), engine::Color::White(), "Coin");
    // The "+0" only holds the place until Open writes the drawn amount, such as "+32".
    engine::Text* coins = ui::MakeText(card, "CoinsText", ui::Centered({70, 140}, {360, 150}), "+0", 110.0f,
                                       Palette::Gold, engine::TextAnchor::MiddleLeft, true);
    coins->SetOutline(Palette::Ink, 5.0f);
    panel->CoinsText = coins;
    BuildTripleOffer(card, panel);
    if (tournament) {
        BuildTimeBar(card, panel);
    } else {
        BuildQuickButtons(card, panel);
    }
    return panel;
}

}  // namespace progression
