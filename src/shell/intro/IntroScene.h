#pragma once

namespace shell {

// Build index 0: the persistent services, the consent screen and the intro panel.
void BuildIntroScene();

// The services that live for the whole run (all but the advertising service, which the intro
// switches on after consent): the backup, the sound settings, the achievements, the seat palette
// and the network clock.
void BuildPersistentServices();

}  // namespace shell
