/*
 * Dresses one leaderboard row by pushing its hat, tint, name and score to the child widgets,
 * skipping a widget whose reference is unset. A bot row pushes its own fields once, at its first
 * enable, so they must be filled in before then; the player's row reads hat, colour and name from
 * the settings at every enable. Place, badge and stripe colour arrive separately through SetPlace.
 */
#include "progression/leaderboard/LeaderBoardScript.h"

#include "engine/core/Services.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/HatsController.h"
#include "shell/seats/PlayerColorCheck.h"

namespace progression {

// IsStart is still false during the first enable, so the player's row leaves its score text as it
// stands then and writes BoardScore from the second enable on.
void LeaderBoardScript::OnEnable() {
    if (IsMyPlayer) {
        ChangePlayerProperties();
        if (!IsStart && ScoreText.IsValid()) {
            ScoreText->SetText(std::to_string(BoardScore));
        }
        if (MyOutline.IsValid()) {
            MyOutline->SetActive(true);
        }
    } else if (!IsStart) {
        DressBot();
    }
    IsStart = true;
}

void LeaderBoardScript::DressBot() {
    if (HatsController.IsValid()) {
        HatsController->HatNum = HatNum;
        HatsController->GetHatBoard();
    }
    if (PlayerColorCheck.IsValid()) {
        PlayerColorCheck->ColorCount = ColorCount;
        PlayerColorCheck->GetColorLeaderBoard();
    }
    if (NameText.IsValid()) {
        NameText->SetText(PlayerName);
    }
    if (ScoreText.IsValid()) {
        ScoreText->SetText(std::to_string(BoardScore));
    }
}

void LeaderBoardScript::ChangePlayerProperties() {
    if (HatsController.IsValid()) {
        HatsController->HatNum = engine::Settings::GetInt("HatsRed");
        HatsController->GetHatBoard();
    }
    const int colour = engine::Settings::GetInt("ColorRed");
    if (PlayerColorCheck.IsValid()) {
        PlayerColorCheck->ColorCount = colour;
        PlayerColorCheck->GetColorLeaderBoard();
    }
    if (NameText.IsValid()) {
        NameText->SetText(engine::Settings::GetString("NameColorRed"));
    }
    // Without a palette, or with a stored number it has no entry for, the background keeps the
    // colour it had.
    const shell::ColorManager* palette = shell::ColorManager::Instance.Get();
    if (BGImg.IsValid() && palette != nullptr && shell::ColorManager::IsValidNumber(colour)) {
        BGImg->SetColor(palette->Entry(colour));
    }
}

void LeaderBoardScript::SetColor1() {
    if (!IsMyPlayer && MyImg.IsValid()) {
        MyImg->SetColor(Color1);
    }
}

void LeaderBoardScript::SetColor2() {
    if (!IsMyPlayer && MyImg.IsValid()) {
        MyImg->SetColor(Color2);
    }
}

void LeaderBoardScript::SetTrophy() {
    engine::Settings::SetInt("MyTrophy", TrophyNum);
}

void LeaderBoardScript::SetPlace(int place, int badges) {
    // The last test keeps place - 1 inside StarSprites. With four sprites and badges = 3, place 4
    // hides StarImg but still gets its number and Color2.
    const bool badge = place >= 1 && place <= badges && place <= static_cast<int>(StarSprites.size());
    if (StarImg.IsValid()) {
        StarImg->GetGameObject().SetActive(badge);
        if (badge) {
            StarImg->SetSprite(StarSprites[static_cast<size_t>(place - 1)]);
        }
    }
    if (PlaceText.IsValid()) {
        PlaceText->SetText(std::to_string(place));
    }
    if (place % 2 == 1) {
        SetColor1();
    } else {
        SetColor2();
    }
}

}  // namespace progression
