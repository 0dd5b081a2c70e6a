#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/DeviceLanguage.h"

namespace engine {
class Text;
}

namespace shell {

// One row of the start-up language table: the stored name and the intro's own texts.
struct IntroLanguageRow {
    const char* language;  // stored under "Language"
    int logoVariant;
    int languageIndex;  // of the captions in the strings table
};

// The device language decides "Language" at every start, the intro's loading and confirm captions,
// the logo variant and the logo's title line.
IntroLanguageRow IntroLanguageRowFor(engine::SystemLanguage device);

class IntroLanguage : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> LogoText;
    engine::Ref<engine::Text> LoadingText;
    std::vector<engine::ObjectRef> Languages;
    engine::Ref<engine::Text> YesButtonText;

    void Awake() override;

private:
    std::string PlayerText;
    int i = 0;
    std::string confirm;
};

// Shows one of three loading texts when "Language" is "ru_RU", "en_US" or "cn_CN" (it never is:
// "Language" only holds the twelve names, so the texts keep the state the scene gives them).
class GameLanguage : public engine::Component {
public:
    std::vector<engine::ObjectRef> LoadingText;
    void Start() override;

private:
    const std::vector<std::string> langArray = {"ru_RU", "en_US", "cn_CN"};
};

}  // namespace shell
