#pragma once

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/seats/Seats.h"

namespace modes {

// What both standings components share: a panel per seat with its figure, cover, stars, plus
// sign, confetti and total, the reveal of a seat's or a team's round points, the crowning and the
// way on to the next game or the menu.
class StandingsBoard : public engine::Component {
public:
    static constexpr int kDances = 10;
    static constexpr int kSadClips = 3;
    static constexpr int kMenuScene = 1;
    static constexpr int kLastGame = 9;

    // Seat-indexed: 0 Red, 1 Blue, 2 Green, 3 Yellow.
    std::array<engine::ObjectRef, shell::kSeats> CountObjects;
    std::array<engine::Ref<engine::Animation>, shell::kSeats> Anim;
    std::array<engine::ObjectRef, shell::kSeats> BlackLight;
    std::array<engine::ObjectRef, shell::kSeats> PlusObj;
    std::array<engine::ObjectRef, shell::kSeats> Stars;
    std::array<engine::ObjectRef, shell::kSeats> Confetti;
    std::array<engine::Ref<engine::Text>, shell::kSeats> CountText;
    // A floating "+N" label; its child "Text" shows the points.
    engine::Template TextPrefab;
    std::array<int, shell::kSeats> ColorCount{};

    int PlayerNumers = 0;
    // The number of the game just played (the stored count of finished games + 1).
    int TournamentLevelCount = 0;
    // Entry g is the scene of game g, for g from 2 to 9.
    std::array<std::string, kLastGame + 1> Levelname;

    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr CountPlusSound;
    engine::AudioClipPtr LuserSound;
    engine::AudioClipPtr WinnerSound;
    engine::AudioClipPtr ButtonSound;
    engine::ObjectRef ButtonMenu;
    // What comes next: shown while there is a next game, hidden at the crowning.
    engine::ObjectRef NextGame;

    void MainMenuButton();

protected:
    // Reveals one seat: the dance drawn (1-10) when it scored, else 0.
    int RevealSeat(int seat, const char* pointsKey);
    // Reveals a team of two seats whose points add once to `entry`: seat `first`'s dance, or 0.
    int RevealTeam(int first, int second, int entry, const char* pointsKey);
    void ShowTotal(int seat, int entry);
    void Crown(int seat);
    // The crowning of the versus teams (Red with Yellow, Blue with Green): which entries won.
    std::array<bool, 2> CrownTeams();
    // Stores the count of finished games and loads game `game`; a scene the game does not know
    // goes back to the menu instead of leaving the players here.
    void LoadGame(int game);
    void ShowMenuButton();
    void ReadLevelNames(int lastGame);
    static int ReadChecked(const char* key, int low, int high, int fallback);

private:
    void Celebrate(int seat, int points);
    int Dance(int seat);
    void Sulk(int seat);
    void PlayOnce(const engine::AudioClipPtr& clip);
};

}  // namespace modes
