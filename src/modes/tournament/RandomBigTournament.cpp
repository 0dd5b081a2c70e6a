/*
 * Fills the picker's list with randomly drawn games, one round per game. A round runs from
 * StartRandom through the Flick coroutine to NextImg, which stores the game and schedules the next
 * StartRandom until the list is full. LevelImageNum is the slot being drawn and advances together
 * with the picker's GameCount.
 */
#include "modes/tournament/RandomBigTournament.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "modes/tournament/BigTournament.h"
#include "modes/tournament/MiniGameSceneTable.h"
#include "modes/tournament/PickedGames.h"

namespace modes {

void RandomBigTournament::OnEnable() {
    LevelImageNum = 0;
    IsStartGame = false;
    // Drops a round still pending from before, which would otherwise run beside the new one.
    CancelInvoke();
    for (const engine::Ref<engine::Image>& image : LevelImg) {
        if (image.IsValid()) {
            image->SetSprite("PickSlot");
        }
    }
    Invoke(&RandomBigTournament::StartRandom, kFirstDelay);
}

// Between rounds the draw waits in an Invoke and during a round in a coroutine, so both are
// cancelled. The scroll sound loops and needs its own stop.
void RandomBigTournament::OnDisable() {
    CancelInvoke();
    StopAllCoroutines();
    if (Source.IsValid()) {
        Source->Stop();
    }
}

void RandomBigTournament::StartRandom() {
    if (Source.IsValid() && ScrollSound) {
        Source->SetClip(ScrollSound);
        Source->SetLoop(true);
        Source->Play();
    }
    StartCoroutine(Flick());
}

engine::Routine RandomBigTournament::Flick() {
    for (int flick = 0; flick < kFlicks; ++flick) {
        if (BigTournament.IsValid() && BigTournament->GameCount < Games()) {
            // These rows are just for show; NextImg draws the real one afresh.
            ShowRow(engine::Random::Range(0, MiniGameSceneTable::kRows));
        }
        co_await engine::WaitForSeconds(kFlickTime);
    }
    NextImg();
}

void RandomBigTournament::NextImg() {
    if (Source.IsValid()) {
        Source->SetLoop(false);
        Source->Stop();
        if (ScrollOpen) {
            Source->PlayOneShot(ScrollOpen);
        }
    }
    // The draw fills the chosen count and never a name beyond it.
    const int games = Games();
    if (!BigTournament.IsValid() || BigTournament->GameCount >= games || LevelImageNum >= games) {
        IsStartGame = true;
        return;
    }
    LevelNum = engine::Random::Range(0, MiniGameSceneTable::kRows);
    ShowRow(LevelNum);
    // The picture comes from the row's first scene, while the stored map may be another of that
    // row. Nothing excludes a row drawn earlier, so a game can repeat.
    LevelName = MiniGameSceneTable::Resolve(LevelNum);
    BigTournament->Levelname[static_cast<size_t>(LevelImageNum)] = LevelName;
    ++LevelImageNum;
    ++BigTournament->GameCount;
    // With 5 games, the fifth draw writes index 4 and raises the count to 5, which ends the draw.
    IsStartGame = BigTournament->GameCount >= games;
    if (!IsStartGame) {
        Invoke(&RandomBigTournament::StartRandom, kNextDelay);
    }
}

void RandomBigTournament::ShowRow(int row) {
    if (LevelImageNum < static_cast<int>(LevelImg.size()) &&
        LevelImg[static_cast<size_t>(LevelImageNum)].IsValid()) {
        LevelImg[static_cast<size_t>(LevelImageNum)]->SetSprite(
            GameIconOf(MiniGameSceneTable::Row(row).front()));
    }
}

// The group's own size bounds the draw as much as the picker's count does.
int RandomBigTournament::Games() const {
    if (!BigTournament.IsValid()) {
        return 0;
    }
    return std::min(BigTournament->Capacity(), static_cast<int>(BigTournament->Levelname.size()));
}

}  // namespace modes
