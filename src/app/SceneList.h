#pragma once

namespace app {

// Registers every scene of the game under its build index and name.
void RegisterScenes();

}  // namespace app
