#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace progression {

// The profile panel's statistics in the stored language: total play time, rounds played,
// tournaments and adventures completed, coins earned and spent, and the picture of the most
// played mini-game. Everything on the menu that pays or spends coins calls UpdateCoins.
class ProfileScript : public engine::Component {
public:
    engine::Ref<engine::Text> Stat1;  // play time
    engine::Ref<engine::Text> Stat2;  // rounds played
    engine::Ref<engine::Text> Stat3;  // tournaments
    engine::Ref<engine::Text> Stat4;  // adventures
    engine::Ref<engine::Text> Stat5;  // coins earned
    engine::Ref<engine::Text> Stat6;  // coins spent
    std::array<std::string, 12> langArray;
    std::string LangNum;
    std::string DaysWord, HoursWord, MinutesWord, SecondsWord, GamesWord, TournamentWord, AdventureWord,
        CoinsWord;
    engine::Ref<engine::Image> LevelImg;
    std::string UnkowImg = "UnknownGame";
    // The picture of each game and, at the same index, its play counter key.
    std::vector<std::string> Levels;
    std::vector<std::string> LevelNames;
    std::vector<int> LevelCounts;

    ProfileScript();

    void Start() override;
    void Update() override;

    void UpdateCoins();

    // "1 Days, 3 Hours, 0 Minutes,  5 Seconds" with this script's words.
    std::string PlayTimeText(double seconds) const;

private:
    void ShowMostPlayed();
    void ChooseWords();
};

}  // namespace progression
