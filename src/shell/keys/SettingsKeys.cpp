/*
 * Holds the table of settings keys and answers two questions about it: is a given name declared
 * with a given type, and which names does a pattern stand for. ReadPlaceholder parses one braces
 * group, and two recursive walkers build on it: MatchFrom tests a key against a pattern, and
 * ExpandFrom writes out the names. The expansion feeds both the backup lists and an index that is
 * built on first use and then only read. IsDeclaredKey looks in that index first and falls back to
 * matching for patterns that cannot be listed.
 */
#include "shell/keys/SettingsKeys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>

namespace shell {

namespace {

using engine::SettingType;

// Grouped by the part of the game that owns the key; `true` marks progress the backup keeps.
constexpr std::array kKeys = {
    // Start-up, language and options.
    SettingsKey{"PolicyPlayer", SettingType::Int},
    SettingsKey{"PlayerAge", SettingType::Int},
    SettingsKey{"Language", SettingType::String},
    SettingsKey{"LangCount", SettingType::Int},
    SettingsKey{"SoundV", SettingType::Float},
    SettingsKey{"MusicV", SettingType::Float},
    SettingsKey{"AudioCheck", SettingType::Int},
    SettingsKey{"TimeInGame", SettingType::Int, true},
    // Menu: mode, seats and bots; tutorials seen.
    SettingsKey{"PlayerNumers", SettingType::Int},
    SettingsKey{"NeedBot", SettingType::Int},
    SettingsKey{"IsCups", SettingType::Int},
    SettingsKey{"GameMode", SettingType::Int},
    SettingsKey{"AdventureMap", SettingType::Int},
    SettingsKey{"BigGamesCount", SettingType::Int},
    SettingsKey{"NewSticker", SettingType::Int, true},
    SettingsKey{"NewGameTutorial", SettingType::Int, true},
    SettingsKey{"BasketTutorial", SettingType::Int, true},
    SettingsKey{"HammerTutorial", SettingType::Int, true},
    SettingsKey{"RocketTutorial", SettingType::Int, true},
    // Seat dress and item ownership.
    SettingsKey{"Color{seat}", SettingType::Int, true},
    SettingsKey{"Car{seat}", SettingType::Int, true},
    SettingsKey{"Tank{seat}", SettingType::Int, true},
    SettingsKey{"Hats{seat}", SettingType::Int, true},
    SettingsKey{"Part{seat}", SettingType::Int, true},
    SettingsKey{"NameColor{seat}", SettingType::String, true},
    SettingsKey{"Color{5-24}", SettingType::Int, true},
    SettingsKey{"Hats{1-47}", SettingType::Int, true},
    SettingsKey{"Part{1-20}", SettingType::Int, true},
    SettingsKey{"Car{1-18}", SettingType::Int, true},
    SettingsKey{"Tank{1-20}", SettingType::Int, true},
    // The shop's free "no hat" and "no effect" items mark themselves owned each time they show.
    SettingsKey{"Hats0", SettingType::Int},
    SettingsKey{"Part0", SettingType::Int},
    // Coins, counters, level and profile.
    SettingsKey{"Coins", SettingType::Int, true},
    SettingsKey{"EarnedCoins", SettingType::Int, true},
    SettingsKey{"SpentCoins", SettingType::Int, true},
    SettingsKey{"AchiveBuyNum", SettingType::Int, true},
    SettingsKey{"GamesCount", SettingType::Int, true},
    SettingsKey{"GamesPlayed", SettingType::Int, true},
    SettingsKey{"CompletedTournaments", SettingType::Int, true},
    SettingsKey{"CompletedAdventure", SettingType::Int, true},
    SettingsKey{"CurPoints", SettingType::Float, true},
    SettingsKey{"CurLevel", SettingType::Int, true},
    // Rounds played of each mini-game, maps and modes together (the profile's favourite game).
    SettingsKey{"BoxPlayed", SettingType::Int, true},
    SettingsKey{"ChikkenPlayed", SettingType::Int, true},
    SettingsKey{"BomberPlayed", SettingType::Int, true},
    SettingsKey{"SnowPlayed", SettingType::Int, true},
    SettingsKey{"WestPlayed", SettingType::Int, true},
    SettingsKey{"PlanePlayed", SettingType::Int, true},
    SettingsKey{"WitchPlayed", SettingType::Int, true},
    SettingsKey{"DinoPlayed", SettingType::Int, true},
    SettingsKey{"CandyPlayed", SettingType::Int, true},
    SettingsKey{"HammerPlayed", SettingType::Int, true},
    SettingsKey{"KitchenPlayed", SettingType::Int, true},
    SettingsKey{"VillagePlayed", SettingType::Int, true},
    SettingsKey{"SnowBallPlayed", SettingType::Int, true},
    SettingsKey{"PaintPlayed", SettingType::Int, true},
    SettingsKey{"ZombiePlayed", SettingType::Int, true},
    SettingsKey{"MagnetPlayed", SettingType::Int, true},
    SettingsKey{"PiePlayed", SettingType::Int, true},
    SettingsKey{"MusicPlayed", SettingType::Int, true},
    SettingsKey{"KnightsPlayed", SettingType::Int, true},
    SettingsKey{"PoolPlayed", SettingType::Int, true},
    SettingsKey{"PrisonPlayed", SettingType::Int, true},
    SettingsKey{"BlockPlayed", SettingType::Int, true},
    SettingsKey{"RythmPlayed", SettingType::Int, true},
    SettingsKey{"FishingPlayed", SettingType::Int, true},
    SettingsKey{"RunPlayed", SettingType::Int, true},
    SettingsKey{"TankPlayed", SettingType::Int, true},
    SettingsKey{"RacePlayed", SettingType::Int, true},
    SettingsKey{"GhostPlayed", SettingType::Int, true},
    SettingsKey{"BumperPlayed", SettingType::Int, true},
    SettingsKey{"SumoPlayed", SettingType::Int, true},
    SettingsKey{"SeaBattlePlayed", SettingType::Int, true},
    SettingsKey{"FunPlayed", SettingType::Int, true},
    SettingsKey{"NinjaPlayed", SettingType::Int, true},
    SettingsKey{"BasketBallPlayed", SettingType::Int, true},
    SettingsKey{"DesertPlayed", SettingType::Int, true},
    SettingsKey{"ColorDashPlayed", SettingType::Int, true},
    SettingsKey{"BankPlayed", SettingType::Int, true},
    SettingsKey{"BoatPlayed", SettingType::Int, true},
    SettingsKey{"SoccerPlayed", SettingType::Int, true},
    SettingsKey{"RocketPlayed", SettingType::Int, true},
    // Achievements and their counters.
    SettingsKey{"Achive{1-42}", SettingType::Int, true},
    SettingsKey{"ColorAchieve", SettingType::Int, true},
    SettingsKey{"HatsAchieve", SettingType::Int, true},
    SettingsKey{"EffectsAchieve", SettingType::Int, true},
    SettingsKey{"FrozenMapCount", SettingType::Int, true},
    SettingsKey{"FrozenMap{1-8}", SettingType::Int, true},
    SettingsKey{"NoobAchieve", SettingType::Int, true},
    SettingsKey{"IsWater", SettingType::Int, true},
    SettingsKey{"OxideCount", SettingType::Int, true},
    SettingsKey{"IsPit", SettingType::Int, true},
    SettingsKey{"WestAchieveNum", SettingType::Int, true},
    SettingsKey{"SeaAchieveCount", SettingType::Int, true},
    SettingsKey{"MummyCount", SettingType::Int, true},
    SettingsKey{"GhostAchieveCount", SettingType::Int, true},
    SettingsKey{"RocketAchieveWinCount", SettingType::Int, true},
    SettingsKey{"CarAchieveCount", SettingType::Int, true},
    SettingsKey{"NinjaAchieveCount", SettingType::Int, true},
    SettingsKey{"PieHitCount", SettingType::Int, true},
    SettingsKey{"DAnceAchieve{1-10}", SettingType::Int, true},
    SettingsKey{"DanceAchieveCount", SettingType::Int, true},
    SettingsKey{"ChicksAchieve", SettingType::Int, true},
    SettingsKey{"WitchAchieve", SettingType::Int, true},
    SettingsKey{"ZombieAchieve", SettingType::Int, true},
    // Leaderboard and network time.
    SettingsKey{"{seat}Score", SettingType::Int, true},
    SettingsKey{"RedWeekScore", SettingType::Int, true},
    SettingsKey{"Leader{0-27}Color", SettingType::Int, true},
    SettingsKey{"Leader{0-27}Name", SettingType::String, true},
    SettingsKey{"Leader{0-27}Hat", SettingType::Int, true},
    SettingsKey{"Leader{0-27}Score", SettingType::Int, true},
    SettingsKey{"MyTrophy", SettingType::Int, true},
    SettingsKey{"WeekNum", SettingType::Int, true},
    SettingsKey{"DaysLeft", SettingType::String, true},
    SettingsKey{"LastSession", SettingType::String, true},
    // Rewarded videos: the reward name and the payment flags.
    SettingsKey{"RewardName", SettingType::String},
    SettingsKey{"X3CoinsGiftReward", SettingType::Int},
    SettingsKey{"X2CoinsGiftReward", SettingType::Int},
    SettingsKey{"X2CoinsChestReward", SettingType::Int},
    SettingsKey{"X2SpinReward", SettingType::Int},
    SettingsKey{"X2CoinsLlamaReward", SettingType::Int},
    SettingsKey{"CoinsFREEReward", SettingType::Int},
    SettingsKey{"X2CoinsFREEReward", SettingType::Int},
    SettingsKey{"X2WeekReward", SettingType::Int},
    SettingsKey{"X2CoinsLevelReward", SettingType::Int},
    // Cool-downs (tick counts as decimal text) and the daily streak.
    SettingsKey{"LastRewardOpen", SettingType::String, true},
    SettingsKey{"LastSpinWheel", SettingType::String, true},
    SettingsKey{"lastCheastopen", SettingType::String, true},
    SettingsKey{"LastFreeCoins", SettingType::String, true},
    SettingsKey{"LastCoinsOpen", SettingType::String, true},
    SettingsKey{"CheckDeactivateTime", SettingType::String},
    SettingsKey{"RewardDay", SettingType::Int, true},
    SettingsKey{"DailyReward", SettingType::Int},
    SettingsKey{"RateCount", SettingType::Int, true},
    SettingsKey{"RandomCount", SettingType::Int, true},
    // Tournaments in progress.
    SettingsKey{"{seat}NewCount", SettingType::Int},
    SettingsKey{"{seat}PlayerCount", SettingType::Int},
    SettingsKey{"IsBigTournament", SettingType::Int},
    SettingsKey{"TournamentLevelCount", SettingType::Int},
    SettingsKey{"Level{2-9}name", SettingType::String},
    // Board game in progress.
    SettingsKey{"BoardGame", SettingType::Int},
    SettingsKey{"ChestPos", SettingType::Int},
    SettingsKey{"NeedCupCount", SettingType::Int},
    SettingsKey{"CupCount{player}", SettingType::Int},
    SettingsKey{"KeysCount{player}", SettingType::Int},
    SettingsKey{"PositionxPos{player}", SettingType::Float},
    SettingsKey{"PositionyPos{player}", SettingType::Float},
    SettingsKey{"Health{player}", SettingType::Float},
    SettingsKey{"BoardBonus{0-6}Bonus{seat}", SettingType::Int},
    SettingsKey{"BoardHazard{1-7}", SettingType::Int},
    SettingsKey{"BoardHazard{1-7}Trap", SettingType::String},
};

// Shared by {seat} and {player}, for matching as well as for expansion. The order here is the
// order of the expanded names, so moving an entry reorders the lists that BackedUpKeys returns.
constexpr std::array<std::string_view, 4> kSeats = {"Red", "Blue", "Green", "Yellow"};

// A placeholder at the start of a pattern: its length and, for a range, its bounds.
struct Placeholder {
    // Seat and Player use the same four words, Player with "Player" in front. Number accepts a
    // value without bounds, and Range checks it against low and high.
    enum class Kind { Seat, Player, Number, Range } kind;
    // Counts the braces too, so the caller can cut the whole group off the pattern: "{seat}" has
    // length 6.
    size_t length;
    // Both bounds are inclusive and are read only for a Range.
    long low = 0;
    long high = 0;
};

// Looks only at the start of the pattern and returns nothing when no known group stands there: no
// opening brace, no closing one, an unknown word or bounds that cannot be read. The callers treat
// that differently: MatchFrom compares the brace as an ordinary character, while ExpandFrom gives
// the pattern up as open. For "{1-42}" the result is a Range with length 6, low 1 and high 42.
std::optional<Placeholder> ReadPlaceholder(std::string_view pattern) {
    if (pattern.empty() || pattern[0] != '{') {
        return std::nullopt;
    }
    const size_t close = pattern.find('}');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // Cuts out the text between the braces: in "{seat}" the closing brace is at 5, so four
    // characters are taken from position 1.
    const std::string_view inside = pattern.substr(1, close - 1);
    if (inside == "seat") {
        return Placeholder{Placeholder::Kind::Seat, close + 1};
    }
    if (inside == "player") {
        return Placeholder{Placeholder::Kind::Player, close + 1};
    }
    if (inside == "n") {
        return Placeholder{Placeholder::Kind::Number, close + 1};
    }
    // The first dash separates the bounds, so a lower bound cannot be negative: its sign would be
    // taken as the separator and leave the lower part empty, which fails to parse.
    const size_t dash = inside.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    Placeholder range{Placeholder::Kind::Range, close + 1};
    const std::string_view low = inside.substr(0, dash);
    const std::string_view high = inside.substr(dash + 1);
    // from_chars works on a pointer range, so the pieces need no terminating null. Write the
    // bounds as plain digits, because parsing ends at the first other character without reporting
    // an error.
    if (std::from_chars(low.data(), low.data() + low.size(), range.low).ec != std::errc() ||
        std::from_chars(high.data(), high.data() + high.size(), range.high).ec != std::errc()) {
        return std::nullopt;
    }
    return range;
}

// Consumes pattern and key from the left and recurses on what remains, so a placeholder may try
// several lengths until the rest fits too. For "Leader{0-27}Hat" and "Leader12Hat", six letters
// match one by one, the range takes "12", and "Hat" is compared letter by letter.
bool MatchFrom(std::string_view pattern, std::string_view key) {
    // Both must run out together. This is what refuses a key with a tail, such as "ColorRed1" for
    // "Color{seat}".
    if (pattern.empty()) {
        return key.empty();
    }
    if (std::optional<Placeholder> placeholder = ReadPlaceholder(pattern)) {
        const std::string_view rest = pattern.substr(placeholder->length);
        switch (placeholder->kind) {
            case Placeholder::Kind::Seat:
            case Placeholder::Kind::Player: {
                // An empty prefix lets both kinds share the loop below: "Red" takes 3 characters
                // for a seat, "PlayerRed" takes 9 for a player.
                const std::string_view prefix =
                    placeholder->kind == Placeholder::Kind::Player ? "Player" : "";
                for (std::string_view seat : kSeats) {
                    const size_t length = prefix.size() + seat.size();
                    // The length test has to come first, because substr throws when its start lies
                    // beyond the end of the key.
                    if (key.size() >= length && key.substr(0, prefix.size()) == prefix &&
                        key.substr(prefix.size(), seat.size()) == seat &&
                        MatchFrom(rest, key.substr(length))) {
                        return true;
                    }
                }
                return false;
            }
            case Placeholder::Kind::Number:
            case Placeholder::Kind::Range: {
                size_t digits = 0;
                // The cast is needed because isdigit is undefined for negative values, which a
                // plain char may hold for bytes outside ASCII.
                while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits])) != 0) {
                    ++digits;
                }
                // Tries the longest run of digits first and then gives digits back to the rest of
                // the pattern. With "{1-9}5" and "35", the value 35 is out of range, but 3 fits
                // and leaves "5" for the literal. Without any digit the loop does not run and the
                // match fails.
                for (size_t used = digits; used >= 1; --used) {
                    long value = 0;
                    const std::string_view number = key.substr(0, used);
                    // A stored number is written without leading zeros.
                    if (used > 1 && number[0] == '0') {
                        // A lone "0" is still accepted. For "Leader07Hat" the "07" is skipped,
                        // then "0" is tried, but "7Hat" does not fit "Hat", so the key is refused.
                        continue;
                    }
                    // Fails when the digits do not fit into a long. A shorter run is tried next,
                    // so an overflowing number is never compared with the bounds.
                    if (std::from_chars(number.data(), number.data() + used, value).ec != std::errc()) {
                        continue;
                    }
                    const bool inRange = placeholder->kind == Placeholder::Kind::Number ||
                                         (value >= placeholder->low && value <= placeholder->high);
                    // A value in range is not enough: the rest of the key must match as well,
                    // otherwise the next shorter number gets its turn.
                    if (inRange && MatchFrom(rest, key.substr(used))) {
                        return true;
                    }
                }
                // Ends here instead of going on to the literal comparison, so a readable
                // placeholder never matches its own braces in a key.
                return false;
            }
        }
    }
    // Compares one ordinary character and moves both sides on by one. The emptiness test guards
    // the access to the first character of the key.
    return !key.empty() && key[0] == pattern[0] && MatchFrom(pattern.substr(1), key.substr(1));
}

// Walks the pattern depth first: prefix is the text settled so far, and each finished name is
// appended to out. The last placeholder therefore changes fastest. "BoardBonus{0-6}Bonus{seat}"
// gives 7 times 4, so 28 names, beginning with BoardBonus0BonusRed and BoardBonus0BonusBlue. The
// open flag is only ever set here, so the caller must start it as false.
void ExpandFrom(std::string_view pattern, const std::string& prefix, std::vector<std::string>& out,
                bool& open) {
    const size_t brace = pattern.find('{');
    // With no placeholder left, the prefix and the remaining text form one complete name. A
    // pattern without braces comes straight here and stands for itself.
    if (brace == std::string_view::npos) {
        out.push_back(prefix + std::string(pattern));
        return;
    }
    const std::string head = prefix + std::string(pattern.substr(0, brace));
    std::optional<Placeholder> placeholder = ReadPlaceholder(pattern.substr(brace));
    // An unbounded number cannot be listed, and neither can a group that ReadPlaceholder does not
    // understand. Both raise the flag instead of adding a name.
    if (!placeholder || placeholder->kind == Placeholder::Kind::Number) {
        open = true;
        return;
    }
    const std::string_view rest = pattern.substr(brace + placeholder->length);
    switch (placeholder->kind) {
        case Placeholder::Kind::Seat:
        case Placeholder::Kind::Player:
            for (std::string_view seat : kSeats) {
                const std::string word =
                    (placeholder->kind == Placeholder::Kind::Player ? "Player" : "") + std::string(seat);
                ExpandFrom(rest, head + word, out, open);
            }
            break;
        case Placeholder::Kind::Range:
            // The upper bound is included: {1-42} gives 42 names. Numbers are written without
            // leading zeros, the same form that MatchFrom accepts.
            for (long value = placeholder->low; value <= placeholder->high; ++value) {
                ExpandFrom(rest, head + std::to_string(value), out, open);
            }
            break;
        // Already handled by the early return above; the case is listed so that the switch names
        // every kind.
        case Placeholder::Kind::Number:
            break;
    }
}

}  // namespace

// The span views a constant array with static storage, so callers may keep it for the whole run.
std::span<const SettingsKey> AllSettingsKeys() {
    return kKeys;
}

// Tests a single pattern against the entire key. It looks neither at the table nor at a type, so
// any pattern text may be passed.
bool MatchesPattern(std::string_view pattern, std::string_view key) {
    return MatchFrom(pattern, key);
}

// A plain name such as "Coins" comes back as a list of one. An empty result is the sign for an
// open pattern, and Declared relies on it to sort the table.
std::vector<std::string> ExpandPattern(std::string_view pattern) {
    std::vector<std::string> keys;
    bool open = false;
    ExpandFrom(pattern, "", keys, open);
    if (open) {
        keys.clear();
    }
    return keys;
}

// Filters the table by flag and type, then expands what is left, so a new backed-up key needs only
// its table entry to appear here. Names are not checked for duplicates: two patterns that produce
// the same name would list it twice.
std::vector<std::string> BackedUpKeys(engine::SettingType type) {
    std::vector<std::string> keys;
    for (const SettingsKey& declared : kKeys) {
        if (declared.backedUp && declared.type == type) {
            // The expanded list is a temporary that lives just for this loop, so its strings can
            // be moved out instead of copied.
            for (std::string& key : ExpandPattern(declared.pattern)) {
                keys.push_back(std::move(key));
            }
        }
    }
    return keys;
}

namespace {

// Every closed pattern spelled out once, by type; only the few open ones ("{n}", any number) are
// matched key by key. A save file asks about hundreds of keys at every start.
struct DeclaredIndex {
    // One set for each type, picked by Slot. The transparent comparator allows a lookup with a
    // string_view without building a string first.
    std::array<std::set<std::string, std::less<>>, 3> closed;
    // Pointers into the constant table, which outlives the index.
    std::vector<const SettingsKey*> open;

    // Uses the enum's numeric value as the index, so a type used in the table must have a value
    // from 0 to 2. A further type would need a larger array.
    static size_t Slot(SettingType type) { return static_cast<size_t>(type); }
};

// The index is built by the first call and shared by later ones. Initialisation of a local static
// runs once even when several threads arrive together, and afterwards the index is constant.
const DeclaredIndex& Declared() {
    static const DeclaredIndex index = [] {
        DeclaredIndex built;
        for (const SettingsKey& declared : kKeys) {
            std::vector<std::string> keys = ExpandPattern(declared.pattern);
            // An empty expansion means the names cannot be listed, so the pattern itself is kept
            // for matching at lookup time.
            if (keys.empty()) {
                built.open.push_back(&declared);
            }
            for (std::string& key : keys) {
                built.closed[DeclaredIndex::Slot(declared.type)].insert(std::move(key));
            }
        }
        return built;
    }();
    return index;
}

}  // namespace

// Name and type must both agree: "SoundV" is declared as Float, so asking for it as Int gives
// false. Listed names are settled by one set lookup.
bool IsDeclaredKey(std::string_view key, engine::SettingType type) {
    const DeclaredIndex& declared = Declared();
    const size_t slot = DeclaredIndex::Slot(type);
    // A type value without a set of its own counts as not declared; the test also keeps the index
    // below within the array.
    if (slot >= declared.closed.size()) {
        return false;
    }
    if (declared.closed[slot].contains(key)) {
        return true;
    }
    // Reached only when the name is in no list for this type. Comparing the type first spares the
    // slower pattern match.
    return std::any_of(declared.open.begin(), declared.open.end(), [&](const SettingsKey* open) {
        return open->type == type && MatchesPattern(open->pattern, key);
    });
}

}  // namespace shell
