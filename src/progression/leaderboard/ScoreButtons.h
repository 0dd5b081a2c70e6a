#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace progression {

// The leaderboard's three tabs (0 the seat table, 1 the all-time board, 2 the weekly board), the
// ranking of a board when its tab opens, and the weekly header: the week's number and the whole
// days left.
class ScoreButtons : public engine::Component {
public:
    static constexpr int kAllTimeBadges = 3;
    static constexpr int kWeekBadges = 4;

    std::array<engine::ObjectRef, 3> ScorePanel;
    std::array<engine::ObjectRef, 3> CLBg;
    std::vector<engine::ObjectRef> Players;
    engine::ObjectRef ContentTransform;  // the rows' container
    std::vector<engine::ObjectRef> WeekPlayers;
    engine::ObjectRef WeekContentTransform;
    std::vector<std::string> Names;  // the bot name pool
    engine::Ref<engine::Text> WeeksText;
    engine::Ref<engine::Text> DaysText;
    int LangCount = 1;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;

    void Start() override;

    void LocalButton();
    void TopButton();
    void WeekButton();

    // "Week 3" in the language of this index ("3週目" where the word follows the number).
    static std::string WeekLabel(int languageIndex, int week);

private:
    void ShowTab(size_t tab);
    // Ranks the rows highest score first (equal scores keep their list order), re-stacks them
    // under the container and gives each its place; returns the player's place, or 0.
    static int Rank(std::vector<engine::ObjectRef>& rows, const engine::ObjectRef& content, int badges);
};

}  // namespace progression
