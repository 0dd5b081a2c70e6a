#pragma once

#include "modes/tournament/StandingsBoard.h"

namespace modes {

// The standings between the games of a tournament ("IsCups" 1: three, five, seven or nine games,
// four seats) and of the versus tournament ("IsCups" 3: three games, Red with Yellow against Blue
// with Green). It reveals the points of the round just played seat by seat, 2 s apart, each
// scorer dancing and the others sulking, adds them to the running totals ("RedPlayerCount" ...)
// and loads the next game 3.5 s after the last reveal. After the last game it crowns every seat
// (or team) with the highest total, adds 250 to each winner's score, and 2 s later 50 to
// "CurPoints" and one to "CompletedTournaments" before the menu button shows.
class TournamentScript : public StandingsBoard {
public:
    static constexpr float kFirstReveal = 0.2f;
    static constexpr float kRevealGap = 2.0f;
    static constexpr float kEndDelay = 3.5f;
    static constexpr float kButtonsDelay = 2.0f;
    static constexpr int kWinnerScore = 250;
    static constexpr float kTournamentPoints = 50.0f;

    int IsCups = 0;
    int NeedBot = 0;
    int BigGamesCount = 0;
    int DanceAchieveCount = 0;

    void Awake() override;
    void Start() override;

    void RedOn();
    void BlueOn();
    void GreenOn();
    void YellowOn();
    void EndTournament();
    void GetButtons();

    bool IsVersus() const { return IsCups == 3; }
    // The games of this tournament, or 0 when the stored set-up makes no tournament.
    int Games() const;
    // The seats whose panels show: every seat with bots or one or four people; else the people's.
    bool SeatShown(int seat) const { return SeatShown(seat, PlayerNumers, IsVersus() ? 0 : NeedBot); }
    static bool SeatShown(int seat, int playerNumers, int needBot);

private:
    void RecordDance(int dance);
    void CrownTournament();
};

}  // namespace modes
