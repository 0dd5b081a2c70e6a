/*
 * Matches the stored language name against LanguageNames to get an index, and uses that index to
 * pick one of twelve translation fields. SetAll and Field list the fields in the same order, so an
 * index means the same language in both. Start reads the fields once, so they must be filled
 * before it runs.
 */
#include "shell/language/InTextLanguage.h"

#include "engine/core/Services.h"
#include "engine/ui/Text.h"

namespace shell {

namespace {
constexpr int kIndonesia = 11;
}  // namespace

void InTextLanguage::SetAll(const StringTable::Row& row) {
    std::string* fields[] = {&Russian, &English, &Spanish, &Portuguese, &Turkish, &Japan,
                             &Korean,  &Deutsch, &French,  &ChinaS,     &ChinaT,  &Indonesian};
    for (int i = 0; i < kLanguageCount; ++i) {
        *fields[i] = row[i];
    }
}

const std::string& InTextLanguage::Field(int languageIndex) const {
    const std::string* fields[] = {&Russian, &English, &Spanish, &Portuguese, &Turkish, &Japan,
                                   &Korean,  &Deutsch, &French,  &ChinaS,     &ChinaT,  &Indonesian};
    return *fields[languageIndex];
}

void InTextLanguage::Start() {
    LangNum = engine::Settings::GetString("Language");
    LangText = GetComponent<engine::Text>();
    const auto& names = LanguageNames();
    bool applied = false;
    // Tries indexes 0 to 10 and stops at the first match; index 11 has its own rule below.
    for (int k = 0; k < kIndonesia && !applied; ++k) {
        if (LangNum == names[k]) {
            if (LangText != nullptr) {
                LangText->SetText(Field(k));
            }
            LangCount = k;
            applied = true;
        }
    }
    // Indonesian applies only where the text has it; otherwise the text keeps what the scene gave.
    if (!applied && LangNum == names[kIndonesia] && !Indonesian.empty()) {
        if (LangText != nullptr) {
            LangText->SetText(Indonesian);
        }
        LangCount = kIndonesia;
    }
    // Without a match this stores the initial 0.
    engine::Settings::SetInt("LangCount", LangCount);
}

}  // namespace shell
