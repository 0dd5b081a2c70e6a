/*
 * Runs the tab buttons of the leaderboard and its weekly header. Each button goes through ShowTab,
 * and the two board tabs then sort their rows with Rank, so a board is ordered anew from the
 * current BoardScore values each time its tab is pressed. The seat tab does no ranking here. Start
 * fills the header texts once, in the stored language.
 */
#include "progression/leaderboard/ScoreButtons.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "progression/leaderboard/LeaderBoardScript.h"
#include "progression/rewards/RewardShow.h"
#include "progression/time/WorldTimeAPI.h"
#include "shell/text/StringTable.h"

namespace progression {

std::string ScoreButtons::WeekLabel(int languageIndex, int week) {
    std::string label = shell::StringTable::Game().Get("LeaderWeek", languageIndex);
    const size_t slot = label.find("{0}");
    // A translation without the placeholder gets the number appended after a space; one with it
    // has the three characters "{0}" replaced, so "Week {0}" and week 3 give "Week 3".
    if (slot == std::string::npos) {
        return label + " " + std::to_string(week);
    }
    return label.replace(slot, 3, std::to_string(week));
}

void ScoreButtons::Start() {
    LangCount = engine::Settings::GetInt("LangCount");
    // An index outside the known languages falls back to 1 rather than to the nearest valid one.
    if (LangCount < 0 || LangCount >= shell::kLanguageCount) {
        LangCount = 1;
    }
    if (WeeksText.IsValid()) {
        WeeksText->SetText(WeekLabel(LangCount, engine::Settings::GetInt("WeekNum")));
    }
    if (DaysText.IsValid()) {
        // With no clock instance the label is still shown, just without a time after it.
        const WorldTimeAPI* clock = WorldTimeAPI::Instance.Get();
        DaysText->SetText("<color=#ffffffff>" + shell::StringTable::Game().Get("LeaderDaysLeft", LangCount) +
                          "</color> " + (clock != nullptr ? clock->TimerString : std::string()));
    }
}

// Switches every panel and background off before turning on the chosen pair, so the previous tab
// need not be remembered. The tab must be 0 to 2, since both arrays are indexed without a check.
void ScoreButtons::ShowTab(size_t tab) {
    for (size_t i = 0; i < ScorePanel.size(); ++i) {
        RewardShow::Show(CLBg[i], false);
        RewardShow::Show(ScorePanel[i], false);
    }
    RewardShow::Show(ScorePanel[tab], true);
    RewardShow::Show(CLBg[tab], true);
    RewardShow::Play(Source, ButtonSound);
}

void ScoreButtons::LocalButton() {
    ShowTab(0);
}

void ScoreButtons::TopButton() {
    ShowTab(1);
    Rank(Players, ContentTransform, kAllTimeBadges);
}

void ScoreButtons::WeekButton() {
    ShowTab(2);
    // Ranking comes first because the player's trophy number is the place it returns: a player's
    // row in third position gets TrophyNum 3.
    const int place = Rank(WeekPlayers, WeekContentTransform, kWeekBadges);
    for (const engine::ObjectRef& row : WeekPlayers) {
        auto* script = row.IsValid() ? row->GetComponent<LeaderBoardScript>() : nullptr;
        if (script != nullptr && script->IsMyPlayer) {
            script->TrophyNum = place;
            script->SetTrophy();
        }
    }
}

int ScoreButtons::Rank(std::vector<engine::ObjectRef>& rows, const engine::ObjectRef& content, int badges) {
    // Rows that are missing or carry no LeaderBoardScript are ranked as if they had 0 points.
    auto scoreOf = [](const engine::ObjectRef& row) {
        const auto* script = row.IsValid() ? row->GetComponent<LeaderBoardScript>() : nullptr;
        return script != nullptr ? script->BoardScore : 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const engine::ObjectRef& a, const engine::ObjectRef& b) {
        return scoreOf(a) > scoreOf(b);
    });
    // Stays 0 when no row is marked as the player's; if several were marked, the last one in the
    // order would count.
    int mine = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].IsValid()) {
            continue;
        }
        if (content.IsValid()) {
            rows[i]->GetTransform().SetParent(&content->GetTransform(), false);
        }
        rows[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
        if (auto* script = rows[i]->GetComponent<LeaderBoardScript>()) {
            const int place = static_cast<int>(i) + 1;
            script->SetPlace(place, badges);
            if (script->IsMyPlayer) {
                mine = place;
            }
        }
    }
    return mine;
}

}  // namespace progression
