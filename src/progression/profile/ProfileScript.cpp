/*
 * Fills the profile panel's texts and picture from stored settings. The constructor sets up the
 * language names and the list of games, Start writes the panel once, and after that Update
 * refreshes only the play time, while UpdateCoins rewrites the two coin lines when called. The
 * unit words are shared state: ChooseWords sets them, and each line of text built afterwards reads
 * them.
 */
#include "progression/profile/ProfileScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Services.h"
#include "progression/profile/GamePlayCounters.h"
#include "shell/backup/GameData.h"
#include "shell/text/StringTable.h"

namespace progression {

namespace {

// Writes only when the text differs, so calling it every frame with an unchanged value costs a
// comparison and no SetText. An unset text is skipped.
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text.IsValid() && text->GetText() != value) {
        text->SetText(value);
    }
}

std::string Count(std::string_view key, const std::string& word) {
    return std::to_string(engine::Settings::GetInt(key)) + " " + word;
}

}  // namespace

ProfileScript::ProfileScript() {
    for (size_t i = 0; i < langArray.size(); ++i) {
        langArray[i] = std::string(shell::LanguageNames()[i]);
    }
    // Both lists grow in the same pass, which keeps a picture and its counter key at the same
    // index; ShowMostPlayed relies on that.
    for (const PlayedGame& game : GamePlayCounters::All()) {
        Levels.emplace_back(game.picture);
        LevelNames.emplace_back(game.counterKey);
    }
}

void ProfileScript::Start() {
    ShowMostPlayed();
    // Must come before the Count calls, which copy the words into the finished text.
    ChooseWords();
    Show(Stat2, Count("GamesPlayed", GamesWord));
    Show(Stat3, Count("CompletedTournaments", TournamentWord));
    Show(Stat4, Count("CompletedAdventure", AdventureWord));
    UpdateCoins();
}

// Ties go to the later game of the list; with nothing played, the unknown picture.
void ProfileScript::ShowMostPlayed() {
    LevelCounts.assign(LevelNames.size(), 0);
    int most = 0;
    int mostIndex = -1;
    for (size_t i = 0; i < LevelNames.size(); ++i) {
        LevelCounts[i] = engine::Settings::GetInt(LevelNames[i]);
        // The test for more than 0 keeps unplayed games out, since most starts at 0 and a count of
        // 0 would pass the second test. Counts of 3, 5 and 5 give index 2.
        if (LevelCounts[i] > 0 && LevelCounts[i] >= most) {
            most = LevelCounts[i];
            mostIndex = static_cast<int>(i);
        }
    }
    if (!LevelImg.IsValid()) {
        return;
    }
    if (mostIndex < 0 || static_cast<size_t>(mostIndex) >= Levels.size()) {
        LevelImg->SetSprite(UnkowImg);
    } else {
        LevelImg->SetSprite(Levels[static_cast<size_t>(mostIndex)]);
    }
}

// The unit words come from the strings table; a language outside the twelve leaves them empty.
void ProfileScript::ChooseWords() {
    LangNum = engine::Settings::GetString("Language");
    const auto found = std::find(langArray.begin(), langArray.end(), LangNum);
    if (found == langArray.end()) {
        return;
    }
    // The position in langArray doubles as the language number for the strings table, so the two
    // orders must agree.
    const int language = static_cast<int>(found - langArray.begin());
    const shell::StringTable& table = shell::StringTable::Game();
    const std::pair<std::string*, const char*> words[] = {
        {&DaysWord, "ProfileDays"},
        {&HoursWord, "ProfileHours"},
        {&MinutesWord, "ProfileMinutes"},
        {&SecondsWord, "ProfileSeconds"},
        {&GamesWord, "ProfileGames"},
        {&TournamentWord, "ProfileTournaments"},
        {&AdventureWord, "ProfileAdventures"},
        {&CoinsWord, "ProfileCoins"},
    };
    for (const auto& [word, key] : words) {
        *word = table.Get(key, language);
    }
}

void ProfileScript::Update() {
    // Without a GameData instance the time shows as zero. The text is rebuilt on every call but
    // changes only when a whole second has passed.
    const double seconds =
        shell::GameData::Instance.IsValid() ? shell::GameData::Instance->timePlaying.count() : 0.0;
    Show(Stat1, PlayTimeText(seconds));
}

void ProfileScript::UpdateCoins() {
    Show(Stat5, Count("EarnedCoins", CoinsWord));
    Show(Stat6, Count("SpentCoins", CoinsWord));
}

std::string ProfileScript::PlayTimeText(double seconds) const {
    // Fractions are dropped and a negative time counts as 0. For example 97205 seconds is 1 day
    // with 10805 left over, which makes 3 hours, 0 minutes and 5 seconds.
    const long long total = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    const long long days = total / 86400;
    const long long hours = total % 86400 / 3600;
    const long long minutes = total % 3600 / 60;
    const long long rest = total % 60;
    return std::to_string(days) + " " + DaysWord + ", " + std::to_string(hours) + " " + HoursWord + ", " +
           std::to_string(minutes) + " " + MinutesWord + ",  " + std::to_string(rest) + " " + SecondsWord;
}

}  // namespace progression
