/*
 * Checks how the user's language is derived from the environment. DetectDeviceLanguage picks one
 * locale name out of several variables through a lookup function passed in by the caller, and
 * ParseLocale maps such a name to a SystemLanguage. The lookup function lets the tests supply
 * made-up variables without touching the real process environment. IsWellFormedLocale is tested
 * separately as a pure check of the spelling.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
};

TEST(DeviceLanguage, ParsesLocaleNamesAndTags) {
    // Several rules meet here. C, POSIX and an empty name mean English, letter case is ignored as
    // in DE_at, and encodings and modifiers after a dot or @ do not matter. Chinese depends on the
    // script first and then the region: zh_TW is traditional, zh_SG simplified, and zh_US, which
    // settles neither, stays plain Chinese. A language without its own value, such as pl, becomes
    // Other and not English.
    const LocaleCase cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"be_BY@latin", SystemLanguage::Belarusian},
        {"es_MX", SystemLanguage::Spanish},
        {"pt_BR", SystemLanguage::Portuguese},
        {"pt-PT", SystemLanguage::Portuguese},
        {"tr_TR.ISO-8859-9", SystemLanguage::Turkish},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"DE_at", SystemLanguage::German},
        {"fr_CA", SystemLanguage::French},
        {"id_ID", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian},
        {"it_IT", SystemLanguage::Italian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hans-CN", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script beats the region
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh_US", SystemLanguage::Chinese},
        {"pl_PL", SystemLanguage::Other},
        {"cy", SystemLanguage::Other},
        {"12345", SystemLanguage::Other},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(ParseLocale(c.locale), c.language)
            << "'" << c.locale << "' gave " << LanguageName(ParseLocale(c.locale));
    }
}

struct EnvCase {
    const char* name;
    std::map<std::string, std::string> env;
    SystemLanguage language;
};

TEST(DeviceLanguage, TellsWellFormedLocalesFromAnythingElse) {
    // The less common shapes are a three-letter language as in fil_PH and a three-digit region as
    // in es_419.
    for (const char* good : {"de_DE", "de", "C", "POSIX", "C.UTF-8", "pt-BR", "zh-Hans-CN", "sr_RS@latin",
                             "en_US.ISO-8859-1", "fil_PH", "es_419"}) {
        EXPECT_TRUE(IsWellFormedLocale(good)) << good;
    }
    // A separator must be followed by something, so "de_", "de_DE." and "de@" fail. The trailing
    // newline in the last entry must fail too, as must anything shaped like a path.
    for (const char* bad : {"", "d", "deutsch", "de_", "de_D", "de DE", "../../etc/passwd", "de_DE/x",
                            "de_DE.", "de@", "de_DE.UTF-8@", "_DE", "1de", "de_DE\n"}) {
        EXPECT_FALSE(IsWellFormedLocale(bad)) << bad;
    }
}

TEST(DeviceLanguage, VariablesTakePrecedenceInGettextOrder) {
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, with empty values passed over. C and POSIX
    // differ by place: in LC_ALL, C decides for English, but at the head of LANGUAGE they make the
    // whole variable be skipped. That is why "POSIX:de" with LANG es_ES gives Spanish and not
    // German.
    const EnvCase cases[] = {
        {"nothing set", {}, SystemLanguage::English},
        {"LANG only", {{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
        {"LC_MESSAGES over LANG", {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}}, SystemLanguage::French},
        {"LC_ALL over LC_MESSAGES",
         {{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}},
         SystemLanguage::Japanese},
        {"LANGUAGE over all", {{"LC_ALL", "ja_JP"}, {"LANGUAGE", "ko_KR"}}, SystemLanguage::Korean},
        {"LANGUAGE first entry", {{"LANGUAGE", "pt_BR:en_US:de"}}, SystemLanguage::Portuguese},
        {"empty values skipped",
         {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "tr_TR"}},
         SystemLanguage::Turkish},
        {"C in LANGUAGE skipped", {{"LANGUAGE", "C"}, {"LANG", "ru_RU"}}, SystemLanguage::Russian},
        {"POSIX in LANGUAGE skipped", {{"LANGUAGE", "POSIX:de"}, {"LANG", "es_ES"}}, SystemLanguage::Spanish},
        {"C in LC_ALL wins", {{"LC_ALL", "C"}, {"LANG", "ru_RU"}}, SystemLanguage::English},
    };
    for (const EnvCase& c : cases) {
        // Returns nullptr for an unset variable and an empty string for one set to nothing, as
        // getenv does, so both kinds of absence can be tested.
        auto getEnv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DetectDeviceLanguage(getEnv), c.language) << c.name;
    }
}

// Other covers many languages, so the result alone cannot tell Polish from Welsh. The log line has
// to carry both the variable and its raw value.
TEST(DeviceLanguage, LogsTheLocaleSoFoldedLanguagesStayApart) {
    LogCapture capture;
    auto getEnv = [](const char* name) -> const char* {
        return std::string(name) == "LANG" ? "pl_PL" : nullptr;
    };
    EXPECT_EQ(DetectDeviceLanguage(getEnv), SystemLanguage::Other);
    EXPECT_TRUE(capture.Contains("LANG=pl_PL")) << capture.Lines().at(0).text;
}

}  // namespace
}  // namespace engine
