#include "shell/placeholder/PlaceholderScene.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "shell/placeholder/TournamentHandOn.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"
#include "shell/seats/Seats.h"
#include "shell/ui/PlainText.h"
#include "shell/ui/UiKit.h"

namespace shell {

void BuildPlaceholderScene(const engine::SceneEntry& entry) {
    using engine::GameObject;
    using ui::Palette;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>(
        engine::CameraDef{.orthographicSize = 5.0f, .background = Palette::Background});

    GameObject* canvas = ui::MakeCanvas("PlaceholderCanvas");
    ui::MakeImage(canvas, "Background", ui::Fill(), Palette::Background, "");
    GameObject* card =
        &ui::MakeImage(canvas, "Card", ui::Centered({0, 60}, {1300, 640}), Palette::Card)->GetGameObject();
    ui::MakeText(card, "SceneName", ui::At({0.5f, 1}, {0, -90}, {1100, 100}), entry.name, 72.0f, Palette::Ink,
                 engine::TextAnchor::MiddleCenter, true);
    ui::MakeLocalText(card, "ComingSoon", ui::At({0.5f, 1}, {0, -200}, {1100, 80}), "ComingSoon", 52.0f,
                      Palette::Primary, engine::TextAnchor::MiddleCenter, true);

    // Seat count and bot setting together decide which seats are filled and which of them are
    // bots.
    const SeatPlan plan =
        SeatFillRule(engine::Settings::GetInt("PlayerNumers"), engine::Settings::GetInt("NeedBot"));
    const std::array<engine::Color, ColorManager::kColorCount> palette = ColorManager::Palette();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!plan.InPlay(seat)) {
            continue;
        }
        // The place follows from the seat index, not from how many badges were drawn: x is -420,
        // -140, 140 and 420 for seats 0 to 3. A seat that is out of play leaves its gap, and the
        // others stay put.
        const glm::vec2 spot{-420.0f + 280.0f * static_cast<float>(seat), -60.0f};
        const std::string colour(kSeatColours[seat]);
        const std::string key = "Color" + colour;
        // Colour numbers start at 1, so number 1 is palette[0] below. The index is only valid if
        // the checked number lies between 1 and kColorCount.
        const int number = CheckedColorNumber(engine::Settings::GetInt(key), key);
        GameObject* badge =
            &ui::MakeImage(card, std::string(kSeatFigureNames[seat]), ui::Centered(spot, {170, 170}),
                           palette[static_cast<size_t>(number - 1)], "Circle")
                 ->GetGameObject();
        if (plan.bot[seat]) {
            ui::MakeLocalText(badge, "Bot", ui::Fill(), "SeatBot", 44.0f, Palette::White,
                              engine::TextAnchor::MiddleCenter, true)
                ->SetOutline(Palette::Ink, 3.0f);
        }
        // A seat with no stored name is shown by its number counted from 1, so seat 0 becomes
        // "Player 1".
        std::string name = engine::Settings::GetString("NameColor" + colour);
        ui::MakePlain(ui::MakeText(card, "Name" + colour, ui::Centered(spot + glm::vec2(0, -130), {270, 60}),
                                   name.empty() ? "Player " + std::to_string(seat + 1) : name, 36.0f,
                                   Palette::Ink));
    }
    // Modes 1 to 3 count as a sequence; any other value gets the single centred menu button and
    // returns before a hand-on timer exists.
    if (!TournamentHandOn::InTournament(engine::Settings::GetInt("IsCups"))) {
        ui::MakeButton(canvas, "MenuButton", ui::At({0.5f, 0}, {0, 130}, {420, 120}), Palette::Primary,
                       "ButtonMenu", [] { engine::SceneManager::LoadScene(1); });
        return;
    }
    // Adding the component is enough for the scene to move on: its Start schedules GoOn, and the
    // continue button below only calls the same method sooner.
    auto* handOn = canvas->AddComponent<TournamentHandOn>();
    // Mode 2 returns to the board, modes 1 and 3 to the standings; this choice has to match the
    // one in TournamentHandOn::GoOn.
    ui::MakeLocalText(
        card, "ToStandings", ui::At({0.5f, 0}, {0, 70}, {1200, 70}),
        engine::Settings::GetInt("IsCups") == 2 ? "PlaceholderToBoard" : "PlaceholderToStandings", 44.0f,
        Palette::InkSoft, engine::TextAnchor::MiddleCenter, true);
    // The two buttons are 420 wide and centred at -250 and 250, which leaves 80 between them.
    ui::MakeButton(canvas, "MenuButton", ui::At({0.5f, 0}, {-250, 130}, {420, 120}), Palette::Secondary,
                   "ButtonMenu", [] { engine::SceneManager::LoadScene(1); });
    ui::MakeButton(canvas, "ContinueButton", ui::At({0.5f, 0}, {250, 130}, {420, 120}), Palette::Primary,
                   "ButtonContinue", ui::Call(handOn, &TournamentHandOn::GoOn));
}

}  // namespace shell
