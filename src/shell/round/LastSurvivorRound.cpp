/*
 * Runs a knockout round from the list of figures still standing. OnRoundSetUp copies ActivePlayers
 * into Players, Update thins that list while the round runs, and AddName records the order of
 * falling in Names. The round ends when Update finds at most one figure left, or when EndGameRound
 * draws lots among the survivors. Both ways lead through IGameOver, which turns the two lists into
 * points.
 */
#include "shell/round/LastSurvivorRound.h"

#include <algorithm>

#include "engine/core/Services.h"

namespace shell {

namespace {

// A figure destroyed earlier in this frame is out already: it must never be ranked as the winner.
bool IsGone(const engine::ObjectRef& figure) {
    return !figure.IsValid() || figure->IsDestroying();
}

}  // namespace

void LastSurvivorRound::OnRoundSetUp() {
    Players = ActivePlayers;
    ListNumber = static_cast<int>(Players.size());
    if (PlayerNumers == 1) {
        LivePlayersNum = 1;
    } else if (PlayerNumers == 2 && NeedBot == 1) {
        LivePlayersNum = 2;
    }
    // LivePlayersNum stays 0 unless one person plays, or two play with NeedBot at 1, so other
    // rounds never offer the ending canvas.
    NeedEnding = UsesEndingCanvas && LivePlayersNum > 0;
}

void LastSurvivorRound::Update() {
    if (!IsStart) {
        return;
    }
    OnRoundUpdate();
    std::erase_if(Players, IsGone);
    ListNumber = static_cast<int>(Players.size());
    // The last two figures can go in the same frame, which leaves 0 and not 1. IGameOver then
    // finds no winner and the round is a tie.
    if (ListNumber <= 1 && !IsGameOver) {
        IGameOver();
        IsGameOver = true;
        IsStart = false;
    }
}

void LastSurvivorRound::AddName(const std::string& name) {
    // A figure that reports its fall twice is placed once.
    if (std::find(Names.begin(), Names.end(), name) != Names.end()) {
        return;
    }
    Names.push_back(name);
    if (NeedEnding && (name == "PlayerRed" || (name == "PlayerBlue" && PlayerNumers == 2 && NeedBot == 1))) {
        --LivePlayersNum;
        if (LivePlayersNum <= 0) {
            StartCoroutine(ActiveEndGameCanvas());
            NeedEnding = false;
        }
    }
}

engine::Routine LastSurvivorRound::ActiveEndGameCanvas() {
    co_await engine::WaitForSeconds(kEndingDelay);
    // The round may have ended during the wait, for instance through EndGameRound, whose own
    // AddName calls can start this routine.
    if (IsStart && !IsGameOver && EndGameCanvas.IsValid()) {
        EndGameCanvas->SetActive(true);
    }
}

void LastSurvivorRound::EndGameRound() {
    if (IsGameOver) {
        return;
    }
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
    std::erase_if(Players, IsGone);
    const int count = static_cast<int>(Players.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(i, count);
        std::swap(Players[static_cast<size_t>(i)], Players[static_cast<size_t>(j)]);
    }
    // The last figure in the shuffled order also wins, because IGameOver takes Players.back(). In
    // a tournament of four with Green and Red already out and Blue, Yellow as the shuffled rest,
    // Names reads Green, Red, Blue, Yellow and the points are 0, 1, 2, 3.
    for (const engine::ObjectRef& figure : Players) {
        AddName(figure->Name());
    }
    IGameOver();
    IsGameOver = true;
    IsStart = false;
}

void LastSurvivorRound::IGameOver() {
    if (EndGameCanvas.IsValid()) {
        EndGameCanvas->SetActive(false);
    }
    if (GameOverPanel.IsValid()) {
        GameOverPanel->SetActive(true);
    }
    StopMusic();
    IsCups = engine::Settings::GetInt("IsCups");
    SwitchOffControls();

    std::optional<int> winner;
    if (ListNumber > 0 && !Players.empty()) {
        SetAllMoving(Players, false);
        PlayerName = Players.back().IsValid() ? Players.back()->Name() : std::string();
        winner = SeatOfFigureName(PlayerName);
    }
    std::vector<int> droppedOut;
    for (const std::string& name : Names) {
        droppedOut.push_back(SeatOfFigureName(name));
    }
    const RoundResult result =
        SurvivorRoundPoints(winner, droppedOut, static_cast<int>(ActivePlayers.size()), IsCups);
    bool* settled[kSeats] = {&IsRedTrue, &IsBlueTrue, &IsGreenTrue, &IsYellowTrue};
    for (int seat = 0; seat < kSeats; ++seat) {
        *settled[seat] = result.winners[seat] && IsCups != 0;
    }
    ApplyResult(result, "survivor");
    OnGameOver();
    EndSequence();
}

}  // namespace shell
