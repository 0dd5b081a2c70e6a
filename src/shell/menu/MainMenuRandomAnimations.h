#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// One animated decoration of the main screen, drawn anew each time the screen shows.
class MainMenuRandomAnimations : public engine::Component {
public:
    std::vector<engine::ObjectRef> CanvasObjects;

    void OnEnable() override;
    void OnDisable() override;

    int Shown() const { return RandomCount; }

private:
    int RandomCount = 0;
};

}  // namespace shell
