/*
 * Works out the player's language from locale environment variables. DetectDeviceLanguage chooses
 * which variable counts and hands its value to ParseLocale, which splits it into lower-case
 * subtags and matches the first one, looking further only for Chinese. Parsing is lenient: an
 * unknown language becomes Other and an empty one English. IsWellFormedLocale is a separate,
 * strict check of the spelling that the other functions here do not call.
 */
#include "engine/platform/DeviceLanguage.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Changes ASCII letters only, so the result does not depend on the process's C locale; other bytes
// pass through.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Splits "zh_Hant.UTF-8@mod" or "zh-Hant-TW" into lower-case subtags: {"zh", "hant"}.
std::vector<std::string> Subtags(std::string_view locale) {
    // The codeset and modifier go first, otherwise they would end up in the subtags: "sr_RS@latin"
    // gives {"sr", "rs"}.
    const size_t cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) {
        locale = locale.substr(0, cut);
    }
    std::vector<std::string> tags;
    size_t start = 0;
    // With <= the loop runs once even for empty text, so the result has at least one element and
    // callers may read tags[0] unchecked. A trailing separator adds an empty subtag.
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) {
            end = locale.size();
        }
        tags.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return tags;
}

// Two passes let a script beat a region wherever each stands: zh_Hans_HK is simplified although hk
// alone means traditional. Both start at 1 because tags[0] is the language itself.
SystemLanguage ChineseVariant(const std::vector<std::string>& tags) {
    // A script subtag says it outright; otherwise the region implies one.
    for (size_t i = 1; i < tags.size(); ++i) {
        if (tags[i] == "hans") {
            return SystemLanguage::ChineseSimplified;
        }
        if (tags[i] == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
    }
    for (size_t i = 1; i < tags.size(); ++i) {
        if (tags[i] == "cn" || tags[i] == "sg" || tags[i] == "my") {
            return SystemLanguage::ChineseSimplified;
        }
        if (tags[i] == "tw" || tags[i] == "hk" || tags[i] == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
    }
    // Reached by plain "zh" and by regions that imply no script, such as zh_US.
    return SystemLanguage::Chinese;
}

// Keys must be lower case, since ParseLocale compares them with lowered subtags. Chinese is
// missing because it is handled before this table is searched.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 14> kLanguageCodes{{
    {"en", SystemLanguage::English},
    {"ru", SystemLanguage::Russian},
    {"uk", SystemLanguage::Ukrainian},
    {"be", SystemLanguage::Belarusian},
    {"es", SystemLanguage::Spanish},
    {"pt", SystemLanguage::Portuguese},
    {"tr", SystemLanguage::Turkish},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"de", SystemLanguage::German},
    {"fr", SystemLanguage::French},
    {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},  // the code Indonesian had before 1989, still seen
    {"it", SystemLanguage::Italian},
}};

// Expects a code already lowered and cut by Subtags, so "C.UTF-8" arrives as "c".
bool IsUntranslated(const std::string& code) {
    return code.empty() || code == "c" || code == "posix";
}

}  // namespace

const char* LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Ukrainian:
            return "Ukrainian";
        case SystemLanguage::Belarusian:
            return "Belarusian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::ChineseSimplified:
            return "Chinese (simplified)";
        case SystemLanguage::ChineseTraditional:
            return "Chinese (traditional)";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Indonesian:
            return "Indonesian";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Other:
            return "Other";
    }
    // Reached only by a value that is not an enumerator. With no default in the switch, a compiler
    // can warn when a new language lacks its case.
    return "Other";
}

// Apart from Chinese, the region plays no part: pt_BR and pt_PT both give Portuguese.
SystemLanguage ParseLocale(std::string_view locale) {
    const std::vector<std::string> tags = Subtags(locale);
    const std::string& code = tags[0];
    if (IsUntranslated(code)) {
        return SystemLanguage::English;
    }
    if (code == "zh") {
        return ChineseVariant(tags);
    }
    for (const auto& [name, language] : kLanguageCodes) {
        if (code == name) {
            return language;
        }
    }
    return SystemLanguage::Other;
}

// `at` marks how far the text has been accepted, and each part moves it on. For "de_DE.UTF-8" it
// goes from 2 to 5 to 11, the full length, so the name passes.
bool IsWellFormedLocale(std::string_view locale) {
    auto isAlpha = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    auto isAlnum = [&](char c) {
        return isAlpha(c) || (c >= '0' && c <= '9');
    };
    // The length of the run of characters from `at` that pass `test`.
    auto run = [&](size_t at, auto test) {
        size_t end = at;
        while (end < locale.size() && test(locale[end])) {
            ++end;
        }
        return end - at;
    };
    size_t at = run(0, isAlpha);
    const std::string_view language = locale.substr(0, at);
    // Case matters here, unlike in ParseLocale: "c" and "posix" are refused for their length.
    const bool untranslated = language == "C" || language == "POSIX";
    if (!untranslated && (at < 2 || at > 3)) {
        return false;
    }
    while (at < locale.size() && (locale[at] == '_' || locale[at] == '-')) {
        const size_t length = run(at + 1, isAlnum);
        if (length < 2 || length > 8) {
            return false;
        }
        at += 1 + length;
    }
    if (at < locale.size() && locale[at] == '.') {
        // Codesets may contain a hyphen, as in UTF-8; subtags and modifiers may not.
        const size_t length = run(at + 1, [&](char c) { return isAlnum(c) || c == '-'; });
        if (length == 0) {
            return false;
        }
        at += 1 + length;
    }
    if (at < locale.size() && locale[at] == '@') {
        const size_t length = run(at + 1, isAlnum);
        if (length == 0) {
            return false;
        }
        at += 1 + length;
    }
    // Whatever no part consumed, such as a space, a slash or a second modifier, makes the name
    // malformed.
    return at == locale.size();
}

SystemLanguage DetectDeviceLanguage(const std::function<const char*(const char*)>& getEnv) {
    // An unset variable and an empty one both read as an empty string, so the search moves on in
    // either case.
    auto read = [&](const char* name) -> std::string {
        const char* value = getEnv(name);
        return value != nullptr ? std::string(value) : std::string();
    };
    std::string source = "LANGUAGE";
    std::string locale = read("LANGUAGE");
    // LANGUAGE is a priority list: "fr:en" is cut to "fr". Without a colon, find returns npos and
    // the whole value stays.
    locale = locale.substr(0, locale.find(':'));
    if (IsUntranslated(Subtags(locale)[0])) {
        locale.clear();
    }
    // C or POSIX is passed over only in LANGUAGE. LC_ALL=C is not empty, so it ends the search and
    // gives English even when LANG names another language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.empty()) {
            break;
        }
        source = name;
        locale = read(name);
    }
    const SystemLanguage language = ParseLocale(locale);
    if (locale.empty()) {
        Log::Info("device language: no locale set, using English");
    } else {
        // Names the locale itself, so languages folded into Other stay apart in the log.
        Log::Info("device language: " + source + "=" + locale + " -> " + LanguageName(language));
    }
    return language;
}

}  // namespace engine
