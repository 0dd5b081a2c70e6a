/*
 * Turns the device language into a stored name and two indexes, then fills the intro from them.
 * Awake writes "Language" and GameLanguage::Start reads it back, so Start sees this run's name
 * only if Awake came first. Captions come from the strings table, while the logo variant picks one
 * object from the Languages list.
 */
#include "shell/language/IntroLanguage.h"

#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "shell/text/StringTable.h"

namespace shell {

IntroLanguageRow IntroLanguageRowFor(engine::SystemLanguage device) {
    using L = engine::SystemLanguage;
    switch (device) {
        // Ukrainian and Belarusian devices fall through to the Russian row.
        case L::Russian:
        case L::Ukrainian:
        case L::Belarusian:
            return {"Russian", 0, 0};
        case L::Spanish:
            return {"Spanish", 2, 2};
        case L::Portuguese:
            return {"Portuguese", 3, 3};
        case L::Turkish:
            return {"Turkish", 4, 4};
        case L::Japanese:
            return {"Japan", 5, 5};
        case L::Korean:
            return {"Korean", 6, 6};
        case L::German:
            return {"Deutsch", 7, 7};
        case L::French:
            return {"French", 8, 8};
        case L::ChineseSimplified:
            return {"ChinaS", 9, 9};
        case L::ChineseTraditional:
            // Both Chinese scripts share logo variant 9 but have their own captions, 9 and 10.
            // From here on the caption index runs one ahead of the logo, so Indonesian has 10 and
            // 11.
            return {"ChinaT", 9, 10};
        case L::Indonesian:
            return {"Indonesia", 10, 11};
        default:
            // Any other language, bare Chinese without a script included.
            return {"English", 1, 1};
    }
}

void IntroLanguage::Awake() {
    const IntroLanguageRow row = IntroLanguageRowFor(engine::Device::Language());
    const StringTable& strings = StringTable::Game();
    engine::Settings::SetString("Language", row.language);
    PlayerText = strings.Get("IntroTitle", row.languageIndex);
    if (LoadingText.IsValid()) {
        LoadingText->SetText(strings.Get("IntroLoading", row.languageIndex));
    }
    i = row.logoVariant;
    confirm = strings.Get("IntroConfirm", row.languageIndex);
    // A variant past the end of the list, or an unset entry, activates nothing.
    if (i >= 0 && i < static_cast<int>(Languages.size()) && Languages[i].IsValid()) {
        Languages[i]->SetActive(true);
    }
    if (YesButtonText.IsValid()) {
        YesButtonText->SetText(confirm);
    }
    for (const engine::Ref<engine::Text>& text : LogoText) {
        if (text.IsValid()) {
            text->SetText(PlayerText);
        }
    }
}

void GameLanguage::Start() {
    const std::string language = engine::Settings::GetString("Language");
    for (size_t entry = 0; entry < langArray.size(); ++entry) {
        if (language == langArray[entry]) {
            if (entry < LoadingText.size() && LoadingText[entry].IsValid()) {
                LoadingText[entry]->SetActive(true);
            }
            break;
        }
    }
}

}  // namespace shell
