/*
 * Ranks the seats by their stored scores. Start loads the four scores in seat order and hands each
 * row its seat number and score; GetPos then sorts the row objects and numbers them. The scores
 * must reach the rows first, because the sort reads BoardScore from the LocalScore on each object
 * in Players, not from the scores list.
 */
#include "progression/leaderboard/LocalScoreGroup.h"

#include <algorithm>
#include <array>

#include "engine/core/Services.h"
#include "progression/leaderboard/LocalScore.h"

namespace progression {

void LocalScoreGroup::Start() {
    static constexpr std::array<const char*, 4> kKeys = {"RedScore", "BlueScore", "GreenScore",
                                                         "YellowScore"};
    scores.clear();
    for (const char* key : kKeys) {
        scores.push_back(engine::Settings::GetInt(key));
    }
    // Both bounds are needed: Scores is filled from outside and may hold fewer or more than four
    // rows.
    for (size_t i = 0; i < Scores.size() && i < scores.size(); ++i) {
        if (Scores[i].IsValid()) {
            Scores[i]->PlayerNum = static_cast<int>(i) + 1;
            Scores[i]->BoardScore = scores[i];
            Scores[i]->SetValue();
        }
    }
    GetPos();
}

void LocalScoreGroup::GetPos() {
    // A missing row, or one without a LocalScore, counts as 0 and so sorts level with a seat that
    // has no points.
    auto scoreOf = [](const engine::ObjectRef& row) {
        const LocalScore* score = row.IsValid() ? row->GetComponent<LocalScore>() : nullptr;
        return score != nullptr ? score->BoardScore : 0;
    };
    std::stable_sort(
        Players.begin(), Players.end(),
        [&](const engine::ObjectRef& a, const engine::ObjectRef& b) { return scoreOf(a) > scoreOf(b); });
    for (size_t i = 0; i < Players.size(); ++i) {
        if (!Players[i].IsValid()) {
            continue;
        }
        if (ContentTransform.IsValid()) {
            Players[i]->GetTransform().SetParent(&ContentTransform->GetTransform(), false);
        }
        Players[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
        if (auto* row = Players[i]->GetComponent<LocalScore>()) {
            // The place comes from the list index, so a skipped entry still uses up its number.
            const int place = static_cast<int>(i) + 1;
            if (row->NumText.IsValid()) {
                row->NumText->SetText(std::to_string(place));
            }
            if (place % 2 == 1) {
                row->SetColor1();
            } else {
                row->SetColor2();
            }
        }
    }
}

}  // namespace progression
