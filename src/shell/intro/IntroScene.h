#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace shell {

// What the intro brings up from the layers above the shell; the app hands it in.
struct IntroServices {
    // The persistent services of the layers above (the network clock), built after the shell's.
    std::function<void()> persistent;
    // The advertising service, built switched off: the intro switches it on after consent.
    std::function<engine::GameObject*()> adverts;
};

// Build index 0: the persistent services, the consent screen and the intro panel.
void BuildIntroScene(const IntroServices& services);

// The shell's services that live for the whole run: the backup, the sound settings, the
// achievements and the seat palette.
void BuildPersistentServices();

}  // namespace shell
