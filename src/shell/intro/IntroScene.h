#pragma once

namespace shell {

// Build index 0: the persistent services, the consent screen and the intro panel.
void BuildIntroScene();

}  // namespace shell
