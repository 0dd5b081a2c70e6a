/*
 * Checks the way from the device locale to the words on screen. The first test calls the lookup
 * table directly, without a scene. The others use Run to build a scene with an IntroLanguage and
 * one InTextLanguage text, then read back the stored Language and LangCount and the captions.
 * Translations have to be set in the fill callback, which runs while the scene is being built and
 * so before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "shell/language/InTextLanguage.h"
#include "shell/language/IntroLanguage.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

TEST(IntroLanguage, DeviceLanguagesMapToTheStoredNames) {
    struct Case {
        const char* locale;
        const char* stored;
        int variant;
    };
    // Several locales share a row. Ukrainian and Belarusian devices get Russian, and Italian,
    // which has no row of its own, gets English. Chinese is decided by the region: CN is
    // simplified, TW and HK are traditional, and a bare "zh" falls back to English. Both Chinese
    // names use logo variant 9.
    const Case cases[] = {
        {"ru_RU", "Russian", 0},    {"uk_UA", "Russian", 0},    {"be_BY", "Russian", 0},
        {"en_GB", "English", 1},    {"it_IT", "English", 1},    {"es_ES", "Spanish", 2},
        {"pt_BR", "Portuguese", 3}, {"tr_TR", "Turkish", 4},    {"ja_JP", "Japan", 5},
        {"ko_KR", "Korean", 6},     {"de_DE", "Deutsch", 7},    {"fr_FR", "French", 8},
        {"zh_CN", "ChinaS", 9},     {"zh_TW", "ChinaT", 9},     {"zh_HK", "ChinaT", 9},
        {"zh", "English", 1},       {"id_ID", "Indonesia", 10},
    };
    for (const Case& c : cases) {
        const IntroLanguageRow row = IntroLanguageRowFor(engine::ParseLocale(c.locale));
        // Compares the characters, as both sides are C strings and comparing the pointers would
        // say nothing about the names.
        EXPECT_STREQ(row.language, c.stored) << c.locale;
        EXPECT_EQ(row.logoVariant, c.variant) << c.locale;
    }
}

// A scene of one intro language and one localised text, for a given device.
class LanguageScene : public ::testing::Test {
protected:
    void Run(const std::string& locale, const std::function<void(InTextLanguage&)>& fill) {
        testsupport::SceneHarness::Options options;
        options.locale = locale;
        options.gameScenes = false;
        harness_ = std::make_unique<testsupport::SceneHarness>(options);
        // fill is captured by value because the registry holds the scene function beyond this
        // statement. It runs in Load, which also sets the three text pointers, so they are valid
        // only after Run.
        harness_->Engine().Scenes().Register(0, "Words", [this, fill] {
            engine::GameObject* intro = engine::GameObject::Create("Intro");
            auto* language = intro->AddComponent<IntroLanguage>();
            engine::GameObject* loading = engine::GameObject::Create("Loading");
            language->LoadingText = loading->AddComponent<engine::Text>();
            engine::GameObject* yes = engine::GameObject::Create("Yes");
            language->YesButtonText = yes->AddComponent<engine::Text>();
            engine::GameObject* label = engine::GameObject::Create("Label");
            // "scene text" marks a caption that no translation has touched: a test that still
            // reads it knows that nothing was applied.
            text_ = label->AddComponent<engine::Text>(engine::TextDef{.text = "scene text"});
            fill(*label->AddComponent<InTextLanguage>());
            loadingText_ = language->LoadingText.Get();
            yesText_ = language->YesButtonText.Get();
        });
        harness_->Load("Words");
        harness_->Step(1);
    }
    std::unique_ptr<testsupport::SceneHarness> harness_;
    engine::Text* text_ = nullptr;
    engine::Text* loadingText_ = nullptr;
    engine::Text* yesText_ = nullptr;
};

TEST_F(LanguageScene, AnItalianDeviceGetsEnglish) {
    Run("it_IT", [](InTextLanguage& t) { t.English = "Play"; });
    EXPECT_EQ(harness_->Store().GetString("Language"), "English");
    EXPECT_EQ(loadingText_->GetText(), "LOADING...");
    EXPECT_EQ(yesText_->GetText(), "Confirm");
    EXPECT_EQ(text_->GetText(), "Play");
    // LangCount shows which language the text applied: 1 here for English.
    EXPECT_EQ(harness_->Store().GetInt("LangCount"), 1);
}

TEST_F(LanguageScene, AnEmptyTranslationBlanksTheText) {
    // Only English is filled in. The Spanish device must show its own empty entry, neither the
    // English word nor the scene text.
    Run("es_ES", [](InTextLanguage& t) { t.English = "Play"; });
    EXPECT_EQ(text_->GetText(), "");
    EXPECT_EQ(harness_->Store().GetInt("LangCount"), 2);
}

TEST_F(LanguageScene, IndonesianAppliesOnlyWhereTheTextHasIt) {
    Run("id_ID", [](InTextLanguage& t) { t.English = "Play"; });
    // Unlike Spanish above, a missing Indonesian entry leaves the caption alone, and LangCount
    // stays 0 because nothing was applied.
    EXPECT_EQ(text_->GetText(), "scene text");
    EXPECT_EQ(harness_->Store().GetInt("LangCount"), 0);
    Run("id_ID", [](InTextLanguage& t) { t.Indonesian = "Main"; });
    EXPECT_EQ(text_->GetText(), "Main");
    EXPECT_EQ(harness_->Store().GetInt("LangCount"), 11);
}

TEST_F(LanguageScene, TraditionalChineseKeepsTheSimplifiedConfirmCaption) {
    Run("zh_TW", [](InTextLanguage& t) { t.ChinaT = "開始"; });
    EXPECT_EQ(harness_->Store().GetString("Language"), "ChinaT");
    // LangCount is numbered apart from the logo variant: traditional Chinese is 10 here but
    // variant 9 in the table, and Indonesian is 11 against variant 10.
    EXPECT_EQ(harness_->Store().GetInt("LangCount"), 10);
    EXPECT_EQ(yesText_->GetText(), "确认");
    EXPECT_EQ(loadingText_->GetText(), "載入中......");
}

}  // namespace
}  // namespace shell
