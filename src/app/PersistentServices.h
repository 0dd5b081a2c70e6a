#pragma once

namespace app {

// Every service that lives for the whole run: the shell's and the progression layer's network
// clock. The intro builds them; a run, a test or a benchmark that starts past the intro builds
// them first.
void BuildPersistentServices();

// Build index 0, the intro, with the progression services it brings up.
void BuildIntroScene();

}  // namespace app
