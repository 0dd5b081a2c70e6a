#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "shell/text/StringTable.h"

namespace engine {
class Text;
}

namespace shell {

// Puts the text of the stored "Language" on the UI text of its own object when it starts, and
// stores that language's index under "LangCount". An empty translation blanks the text.
class InTextLanguage : public engine::Component {
public:
    std::string Russian, English, Spanish, Portuguese, Turkish, Japan, Korean, Deutsch, French, ChinaS,
        ChinaT, Indonesian;

    // Fills the twelve fields from a row of the strings table.
    void SetAll(const StringTable::Row& row);
    const std::string& Field(int languageIndex) const;

    void Start() override;

private:
    engine::Text* LangText = nullptr;
    std::string LangNum;
    int LangCount = 0;
};

}  // namespace shell
