#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace progression {

// The menu's community button: Russian-speaking players get the first page, everyone else the
// second. Both addresses come from the configuration.
class SocialLinks : public engine::Component {
public:
    // Entry 0 for Russian, entry 1 for every other language.
    std::array<engine::ObjectRef, 2> SocialButtons;
    std::string LangNum;

    void Start() override;

    void OpenSocialPage1();
    void OpenSocialPage2();
};

}  // namespace progression
