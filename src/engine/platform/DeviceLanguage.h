#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The languages the game tells apart. Chinese is split by script; bare Chinese (no script and no
// region that implies one) stays Chinese so the game can decide what to do with it.
enum class SystemLanguage {
    English,
    Russian,
    Ukrainian,
    Belarusian,
    Spanish,
    Portuguese,
    Turkish,
    Japanese,
    Korean,
    German,
    French,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,
    Indonesian,
    Italian,
    Other
};

const char* LanguageName(SystemLanguage language);

// Reads a POSIX locale name (de_DE.UTF-8, sr_RS@latin) or a BCP 47 tag (zh-Hans-CN). "C", "POSIX"
// and an empty value are the untranslated locale, i.e. English.
SystemLanguage ParseLocale(std::string_view locale);

// A locale name of those forms: a 2-3 letter language (or C, POSIX), then subtags of 2-8 letters or
// digits after "_" or "-", then an optional ".codeset" and "@modifier". Nothing else (no spaces, no
// slashes), so a value from outside can never be taken for a path.
bool IsWellFormedLocale(std::string_view locale);

// The first non-empty of LANGUAGE (its first entry; C/POSIX there is skipped, as gettext ignores it),
// LC_ALL, LC_MESSAGES and LANG decides. Nothing set at all is English.
SystemLanguage DetectDeviceLanguage(const std::function<const char*(const char*)>& getEnv);

}  // namespace engine
