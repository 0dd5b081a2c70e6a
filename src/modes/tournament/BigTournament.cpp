/*
 * Watches the list of picked games and starts the tournament once it is full. FixedUpdate rereads
 * the chosen count on each step, so a changed setting takes effect at once. Random fills the list
 * another way, by switching on the draw group for that count.
 */
#include "modes/tournament/BigTournament.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "modes/tournament/RandomBigTournament.h"

namespace modes {

void BigTournament::FixedUpdate() {
    BigGamesCount = engine::Settings::GetInt("BigGamesCount");
    if (!IsValidCount(BigGamesCount) || GameCount != BigGamesCount || IsEnd) {
        return;
    }
    // The start is delayed, so the settings written below are in place before the first game
    // loads.
    Invoke(&GamePicker::StartGame, kStartDelay);
    // Starts at 1 because the first game is loaded directly; five games fill "Level2name" to
    // "Level5name".
    for (int game = 1; game < BigGamesCount; ++game) {
        engine::Settings::SetString("Level" + std::to_string(game + 1) + "name",
                                    Levelname[static_cast<size_t>(game)]);
    }
    engine::Settings::SetInt("IsBigTournament", 1);
    engine::Settings::SetInt("IsCups", 1);
    IsEnd = true;
}

// Leaving the screen drops a draw in progress; the next visit starts with the grid.
void BigTournament::OnDisable() {
    if (GetGameObject().IsDestroying()) {
        return;
    }
    for (const engine::ObjectRef& group : RandomGroup) {
        // ActiveSelf is the group's own flag, which stays set when a parent is hidden.
        if (group.IsValid() && group->ActiveSelf()) {
            group->SetActive(false);
        }
    }
}

bool BigTournament::Busy() const {
    for (const engine::ObjectRef& group : RandomGroup) {
        if (!group.IsValid() || !group->ActiveInHierarchy()) {
            continue;
        }
        if (const auto* draw = group->GetComponent<RandomBigTournament>();
            draw != nullptr && draw->IsDrawing()) {
            return true;
        }
    }
    return false;
}

void BigTournament::Random() {
    if (!CanPick()) {
        return;
    }
    PlaySound();
    GameCount = 0;
    // Maps 5, 7 and 9 games to groups 0, 1 and 2.
    const size_t group = static_cast<size_t>((BigGamesCount - 5) / 2);
    if (RandomGroup[group].IsValid()) {
        RandomGroup[group]->SetActive(true);
    }
}

}  // namespace modes
